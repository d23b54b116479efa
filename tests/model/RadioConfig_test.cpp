/*
 * Checks RadioConfig's behaviour through its public setters and getters: the start-up value of
 * each settings field, the value it returns to after resetToNew, the rules that enable, disable or
 * force fields when a list or switch changes, the window caption, the effect of the comm mode on
 * channel Vox, and the defaults written into a new channel. Each test builds a fresh RadioConfig,
 * drives it only through set* and selectOrAppend calls, then reads values back through position,
 * isOn, number, text and field, and reads enabled flags through list() and textField().
 */
#include "model/RadioConfig.h"

#include <QSignalSpy>
#include <QtTest>

class RadioConfigTest : public QObject {
    Q_OBJECT
private slots:
    void startUpAndNewValues_data();
    void startUpAndNewValues();
    void newKeepsSideKeysP3toP5AndBands();
    void startUpEnabledStates();
    void switchRuleRunsOnEverySet();
    void listRuleRunsOnlyWhenShownTextChanges();
    void pttIdEnablesIdentityEdits();
    void captionRule();
    void singleHeadTurnsVoxOff();
    void newChannelDefaults();
};

// Each row names a field by its channel-file key and gives its value at start-up and after
// resetToNew. Squelch is the only row whose two values differ (2 at start-up, 1 after reset).
void RadioConfigTest::startUpAndNewValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("startUp");
    QTest::addColumn<QVariant>("newValue");
    // The row name serves as both the test tag and the key that valueOf looks up, so a row's tag
    // is also the exact key the settings table must contain.
    auto row = [](const char *name, QVariant s, QVariant n) { QTest::newRow(name) << QString::fromUtf8(name) << s << n; };
    row("APO", 0, 0);
    row("scankind", 1, 1);
    row("step", 4, 4);
    row("VFO/MR", 1, 1);
    row("MR freq./MR CH", 1, 1);
    row("Squelch", 2, 1);
    row("TOT", 3, 3);
    row("Monitor", 2, 2);
    row("Band", 1, 1);
    row("VoxSQL", 2, 2);
    row("VoxDelay", 2, 2);
    row("PTT ID", 0, 0);
    row("Group", 0, 0);
    row("Stun Type", 1, 1);
    row("Key Assignment4", 2, 2);
    row("Key Assignment5", 4, 4);
    row("Exp Freq.", false, false);
    row("Beep", true, true);
    row("Key Lock", false, false);
    row("Save", true, true);
    row("EMG", true, true);
    row("FM Enable", true, true);
    row("ALIAS Enable", true, true);
    row("OPMSG Enable", false, false);
    row("VoxRX", true, true);
    row("mima enabl", false, false);
    row("ACK Decode", true, true);
    row("DTMF Side", true, true);
    row("Display PTT ID", true, true);
    row("Auto ACK", true, true);
    row("DTMF Beep", true, true);
    row("Strip", true, true);
    row("EnStun", true, true);
    row("Stun", true, true);
    row("Digit Time", 100, 100);
    row("Digit Space", 100, 100);
    row("First Digit", 0, 0);
    row("Pretime", 400, 400);
    row("*&#Delay", 0, 0);
    row("Auto Reset", 10, 10);
    row("OPEN MSG NAM", QString(), QString());
    row("Password", QStringLiteral("480317"), QStringLiteral("480317"));
    row("BOT", QStringLiteral("12345"), QStringLiteral("12345"));
    row("EOT", QStringLiteral("12345"), QStringLiteral("12345"));
    row("Call0", QStringLiteral("1000"), QStringLiteral("1000"));
    row("Call5", QString(), QString());
    row("Private", QStringLiteral("1000"), QStringLiteral("1000"));
    row("Stun Code", QString(), QString());
}

// Reads any settings field by its channel-file key.
static QVariant valueOf(const RadioConfig &c, const QString &key)
{
    // The four spec tables are searched in a fixed order (lists, switches, numbers, texts) and the
    // first key that matches wins. The returned QVariant holds an int position, a bool, an int or
    // a QString depending on the table. A key found in no table gives an empty QVariant.
    for (int i = 0; i < countOf<ListId>(); ++i)
        if (listSpec(ListId(i)).key == key)
            return c.position(ListId(i));
    for (int i = 0; i < countOf<SwitchId>(); ++i)
        if (switchSpec(SwitchId(i)).key == key)
            return c.isOn(SwitchId(i));
    for (int i = 0; i < countOf<NumberId>(); ++i)
        if (numberSpec(NumberId(i)).key == key)
            return c.number(NumberId(i));
    for (int i = 0; i < countOf<TextId>(); ++i)
        if (textSpec(TextId(i)).key == key)
            return c.text(TextId(i));
    return {};
}

// Moves the config away from its start-up state so that resetToNew has something to undo. Lists go
// to position 0, switches are flipped, numbers go to their maximum, texts become "12" and the
// value texts are switched.
static void editEverything(RadioConfig &c)
{
    for (int i = 0; i < countOf<ListId>(); ++i)
        c.setList(ListId(i), 0);
    for (int i = 0; i < countOf<SwitchId>(); ++i)
        c.setSwitch(SwitchId(i), !c.isOn(SwitchId(i)));
    for (int i = 0; i < countOf<NumberId>(); ++i)
        c.setNumber(NumberId(i), numberSpec(NumberId(i)).maximum);
    for (int i = 0; i < countOf<TextId>(); ++i)
        c.setText(TextId(i), QStringLiteral("12"));
    c.setValueTexts(ValueTexts::simplifiedChinese());
    // Gives channel 7 a receive frequency and its defaults, so a reset must also clear channel
    // data and not only the settings fields.
    c.setField(7, RxFreq, QStringLiteral("438.50000"));
    c.applyNewChannelDefaults(7);
}

// Reads each field before and after editEverything plus resetToNew, so one data row covers both
// the constructor and the reset path.
void RadioConfigTest::startUpAndNewValues()
{
    QFETCH(QString, field);
    QFETCH(QVariant, startUp);
    QFETCH(QVariant, newValue);
    RadioConfig c;
    QCOMPARE(valueOf(c, field), startUp);
    editEverything(c);
    c.resetToNew();
    QCOMPARE(valueOf(c, field), newValue);
}

void RadioConfigTest::newKeepsSideKeysP3toP5AndBands()
{
    RadioConfig c;
    // The band is selected before the edits; the check below expects resetToNew to keep this shown
    // text rather than restore a default.
    c.selectOrAppend(ListId::BAND_Rx, QStringLiteral("136-174MHz"));
    editEverything(c);
    c.resetToNew();
    QCOMPARE(c.position(ListId::KeyAssignment1), 0);
    QCOMPARE(c.position(ListId::KeyAssignment2), 0);
    QCOMPARE(c.position(ListId::KeyAssignment3), 0);
    QCOMPARE(c.list(ListId::BAND_Rx).shownText(), QStringLiteral("136-174MHz"));
    QVERIFY(!c.list(ListId::Band).enabled);
    QVERIFY(c.textField(TextId::StunCode).enabled);
    QVERIFY(!c.textField(TextId::Password).enabled);
    // Every channel from 1 to ChannelCount, including channel 7 filled by editEverything, must
    // compare equal to a default-constructed record.
    for (int n = 1; n <= ChannelCount; ++n)
        QVERIFY(c.channel(n) == ChannelRecord{});
}

void RadioConfigTest::startUpEnabledStates()
{
    const RadioConfig c;
    // "VFO" forces and locks "MR freq."; "Exp Freq." and "mima enabl" start off; PTT ID at BOT only; stun on.
    QVERIFY(!c.list(ListId::MRfreqMRCH).enabled);
    QVERIFY(!c.list(ListId::Band).enabled);
    QVERIFY(!c.textField(TextId::Password).enabled);
    QVERIFY(c.textField(TextId::BOT).enabled);
    QVERIFY(!c.textField(TextId::EOT).enabled);
    QVERIFY(c.textField(TextId::StunCode).enabled);
    QVERIFY(c.list(ListId::StunType).enabled);
}

void RadioConfigTest::switchRuleRunsOnEverySet()
{
    RadioConfig c;
    c.setSwitch(SwitchId::ExpFreq, true);
    QVERIFY(c.list(ListId::Band).enabled);
    // Band is moved while it is enabled; turning Exp Freq. off must then force it back to position
    // 1 and lock it.
    c.setList(ListId::Band, 0);
    c.setSwitch(SwitchId::ExpFreq, false);
    QCOMPARE(c.position(ListId::Band), 1);
    QVERIFY(!c.list(ListId::Band).enabled);
    // A program step may move the disabled list; setting the switch off again runs the rule again.
    c.setList(ListId::Band, 0);
    c.setSwitch(SwitchId::ExpFreq, false);
    QCOMPARE(c.position(ListId::Band), 1);

    // Password follows "mima enabl"; turning Stun off disables both the stun code and the stun
    // type.
    c.setSwitch(SwitchId::mimaEnabl, true);
    QVERIFY(c.textField(TextId::Password).enabled);
    c.setSwitch(SwitchId::Stun, false);
    QVERIFY(!c.textField(TextId::StunCode).enabled);
    QVERIFY(!c.list(ListId::StunType).enabled);
}

void RadioConfigTest::listRuleRunsOnlyWhenShownTextChanges()
{
    RadioConfig c;
    QVERIFY(!c.list(ListId::MRfreqMRCH).enabled);
    c.setList(ListId::VFOMR, 0);
    QVERIFY(c.list(ListId::MRfreqMRCH).enabled);
    c.setList(ListId::MRfreqMRCH, 0);
    // The position already shown: nothing runs, so the list stays where it is.
    QSignalSpy spy(&c, &RadioConfig::listChanged);
    c.setList(ListId::VFOMR, 0);
    c.setList(ListId::VFOMR, 7);
    c.setList(ListId::VFOMR, -1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(c.position(ListId::MRfreqMRCH), 0);
    // Selecting VFO (position 1) forces MR freq./MR CH to position 1 and disables it; this matches
    // the start-up state, where VFO/MR starts at 1.
    c.setList(ListId::VFOMR, 1);
    QCOMPARE(c.position(ListId::MRfreqMRCH), 1);
    QVERIFY(!c.list(ListId::MRfreqMRCH).enabled);
    // MR freq./MR CH cannot leave "MR freq." while VFO is selected.
    c.setList(ListId::MRfreqMRCH, 0);
    QCOMPARE(c.position(ListId::MRfreqMRCH), 1);
    // Back to MR: enabled, position kept.
    c.setList(ListId::VFOMR, 0);
    QVERIFY(c.list(ListId::MRfreqMRCH).enabled);
    QCOMPARE(c.position(ListId::MRfreqMRCH), 1);
}

void RadioConfigTest::pttIdEnablesIdentityEdits()
{
    RadioConfig c;
    // The cases run in order on one config, so every step changes at least one flag. Position 0
    // enables BOT only, 1 enables EOT only, and 2 enables both.
    const struct { int position; bool bot; bool eot; } cases[] = {{1, false, true}, {2, true, true}, {0, true, false}};
    for (const auto &k : cases) {
        c.setList(ListId::PttId, k.position);
        QCOMPARE(c.textField(TextId::BOT).enabled, k.bot);
        QCOMPARE(c.textField(TextId::EOT).enabled, k.eot);
    }
}

// The base caption gains a bracketed suffix only once BAND_Rx1 has a selection. The bracket shows
// BAND_Rx's text and is empty while BAND_Rx has none.
void RadioConfigTest::captionRule()
{
    RadioConfig c;
    QCOMPARE(c.caption(), QStringLiteral("ORT-Kestra"));
    c.selectOrAppend(ListId::BAND_Tx, QStringLiteral("400-470MHz"));
    QCOMPARE(c.caption(), QStringLiteral("ORT-Kestra")); // band 1 transmit does not count
    c.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("400-470MHz"));
    QCOMPARE(c.caption(), QStringLiteral("ORT-Kestra    []"));
    c.selectOrAppend(ListId::BAND_Rx, QStringLiteral("136-174MHz"));
    QCOMPARE(c.caption(), QStringLiteral("ORT-Kestra    [136-174MHz]"));
    // Selecting text that is already present selects the existing entry instead of appending a
    // second one.
    c.selectOrAppend(ListId::BAND_Rx, QStringLiteral("136-174MHz"));
    QCOMPARE(c.list(ListId::BAND_Rx).entries.size(), 1);
}

// Channels 1, 50 and 199 are filled and have Vox turned on. Single head writes OffText into each
// filled channel's Vox. Switching back to dual head does not restore the On state.
void RadioConfigTest::singleHeadTurnsVoxOff()
{
    RadioConfig c;
    const ValueTexts w = ValueTexts::simplifiedChinese();
    c.setValueTexts(w);
    for (int n : {1, 50, 199}) {
        c.setField(n, RxFreq, QStringLiteral("438.50000"));
        c.applyNewChannelDefaults(n);
        c.setField(n, Vox, w.OnText);
    }
    c.setCommMode(CommModeSingleHead);
    for (int n : {1, 50, 199})
        QCOMPARE(c.field(n, Vox), w.OffText);
    QVERIFY(c.field(2, Vox).isEmpty()); // empty channels stay empty
    c.setCommMode(CommModeDualHead);
    QCOMPARE(c.field(50, Vox), w.OffText);
}

// After only RxFreq is set, applyNewChannelDefaults fills every field. The expected list is in
// field order and must have ChannelFieldCount entries: the frequency appears at indices 0 and 2,
// index 9 stays empty and indices 13 and 14 are "0".
void RadioConfigTest::newChannelDefaults()
{
    RadioConfig c;
    const ValueTexts w = ValueTexts::simplifiedChinese();
    c.setValueTexts(w);
    c.setField(3, RxFreq, QStringLiteral("438.50000"));
    c.applyNewChannelDefaults(3);
    const ChannelRecord &r = c.channel(3);
    const QStringList expected{"438.50000", w.OffText, "438.50000", w.OffText, w.HighText, w.WideText, w.OnText,
                               w.OffText, w.OffText, "", w.OnText, w.OffText, w.OffText, "0", "0", w.OffText, w.OffText};
    for (int f = 0; f < ChannelFieldCount; ++f)
        QCOMPARE(r.fields[size_t(f)], expected.at(f));
    QVERIFY(r.isComplete());
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT test
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(RadioConfigTest)
#include "RadioConfig_test.moc"
