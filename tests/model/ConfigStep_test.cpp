/*
 * Checks ConfigStep, the undo record made from a configuration snapshot before and after a change.
 * Undo and redo must restore exactly what a user sees without running the change's rules again,
 * and undo must signal only what changed. A step with no change must be empty. Undo uses the words
 * of the language active at that time and keeps Vox off in single-head mode. absorb merges
 * consecutive typing in one field into a single step. Every comparison goes through shown, so
 * enabled states count as much as values.
 */
#include "file/ChannelFile.h"
#include "model/ConfigStep.h"
#include "model/LanguageApply.h"
#include "model/PackText.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const ValueTexts W = ValueTexts::simplifiedChinese();

// Everything a user can see of a configuration: the channel file's lines and
// which controls are enabled.
QStringList shown(const RadioConfig &c)
{
    // Enabled flags are added because rules disable controls, and a difference there would not
    // appear in the channel lines.
    QStringList out = ChannelFile::lines(c);
    for (int i = 0; i < countOf<ListId>(); ++i)
        out << QStringLiteral("list %1 %2").arg(i).arg(c.list(ListId(i)).enabled);
    for (int i = 0; i < countOf<SwitchId>(); ++i)
        out << QStringLiteral("switch %1 %2").arg(i).arg(c.switchField(SwitchId(i)).enabled);
    for (int i = 0; i < countOf<TextId>(); ++i)
        out << QStringLiteral("text %1 %2").arg(i).arg(c.textField(TextId(i)).enabled);
    return out;
}

void addChannel(RadioConfig &c, int n, const QString &freq)
{
    c.setField(n, RxFreq, freq);
    // The frequency goes in first and the remaining channel fields then take their New defaults.
    c.applyNewChannelDefaults(n);
}

// A configuration with something in every kind of field.
void fill(RadioConfig &c)
{
    c.setValueTexts(W);
    c.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
    addChannel(c, 1, QStringLiteral("438.50000"));
    addChannel(c, 7, QStringLiteral("439.12500"));
    c.setText(TextId::Call2, QStringLiteral("555"));
    c.setList(ListId::VFOMR, 0);
    c.setList(ListId::MRfreqMRCH, 0);
    c.setSwitch(SwitchId::ExpFreq, true);
    c.setList(ListId::Band, 0);
}

// Records one step around `change`.
ConfigStep stepOf(RadioConfig &c, const std::function<void()> &change)
{
    // The step holds both snapshots; nothing is recorded while change runs.
    const ConfigSnapshot before = c.snapshot();
    change();
    return ConfigStep(before, c.snapshot());
}

PackTexts englishWords()
{
    PackTexts pack;
    pack.name = QStringLiteral("english");
    // Value words keyed by their PackText numbers, enough for applyLanguage to switch the channels
    // to English.
    const std::pair<int, const char *> words[] = {
        {PackText::OffText, "OFF"},   {PackText::OnText, "ON"},         {PackText::HighText, "High"},
        {PackText::LowText, "Low"},   {PackText::WideText, "Wide"},     {PackText::NarrowText, "Narrow"},
        {PackText::CompText, "Comp"}, {PackText::ScramblerText, "scrambler"},
    };
    for (const auto &[number, word] : words)
        pack.texts.insert(number, QString::fromLatin1(word));
    return pack;
}

} // namespace

class ConfigStepTest : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoPutBackExactlyWithoutRules_data();
    void undoAndRedoPutBackExactlyWithoutRules();
    void restoreSignalsOnlyWhatChanged();
    void nothingChangedIsEmpty();
    void undoSpeaksTheLanguageActiveNow();
    void singleHeadKeepsVoxOffOnUndo();
    void typingIsOneStep_data();
    void typingIsOneStep();
};

// Each change runs its rules on the way in; undo must not run them again on
// the way back, or the fields they force would not come back as they were.
void ConfigStepTest::undoAndRedoPutBackExactlyWithoutRules_data()
{
    QTest::addColumn<std::function<void(RadioConfig &)>>("change");
    using F = std::function<void(RadioConfig &)>;
    QTest::newRow("VFO forces MR freq. and disables it") << F([](RadioConfig &c) { c.setList(ListId::VFOMR, 1); });
    QTest::newRow("Exp Freq. off sets Band to band 1") << F([](RadioConfig &c) { c.setSwitch(SwitchId::ExpFreq, false); });
    QTest::newRow("PTT ID type enables codes") << F([](RadioConfig &c) { c.setList(ListId::PttId, 1); });
    QTest::newRow("password enabled") << F([](RadioConfig &c) {
        c.setSwitch(SwitchId::mimaEnabl, true);
        c.setText(TextId::Password, QStringLiteral("123456"));
    });
    QTest::newRow("band list appended") << F([](RadioConfig &c) { c.selectOrAppend(ListId::BAND_Rx, QStringLiteral("136-174MHz")); });
    QTest::newRow("channels moved and cleared") << F([](RadioConfig &c) {
        // Moves channel 1 to the far end of the list, then edits it there, so undo must put back
        // both positions.
        c.swapChannels(1, 199);
        c.clearChannel(7);
        c.setField(199, Alias, QStringLiteral("FAR"));
    });
    QTest::newRow("New") << F([](RadioConfig &c) { c.resetToNew(); });
    QTest::newRow("spin value") << F([](RadioConfig &c) { c.setNumber(NumberId::AutoReset, 40); });
}

void ConfigStepTest::undoAndRedoPutBackExactlyWithoutRules()
{
    QFETCH(std::function<void(RadioConfig &)>, change);
    RadioConfig c;
    fill(c);
    const QStringList before = shown(c);
    ConfigStep step = stepOf(c, [&] { change(c); });
    const QStringList after = shown(c);
    QVERIFY(before != after);
    QVERIFY(!step.isEmpty());

    // Undo, redo and undo again, so the undo is also checked after a redo.
    step.undo(c);
    QCOMPARE(shown(c), before);
    step.redo(c);
    QCOMPARE(shown(c), after);
    step.undo(c);
    QCOMPARE(shown(c), before);
}

void ConfigStepTest::restoreSignalsOnlyWhatChanged()
{
    RadioConfig c;
    fill(c);
    const ConfigStep step = stepOf(c, [&] {
        c.setField(7, Power, W.LowText);
        c.setList(ListId::Squelch, 7);
    });
    // Only channel 7 counts as a changed channel; the squelch change is a list change.
    QCOMPARE(step.changedChannels(), 1);
    // The spies start after the step is recorded, so they count only undo's signals.
    QSignalSpy channels(&c, &RadioConfig::channelChanged);
    QSignalSpy lists(&c, &RadioConfig::listChanged);
    QSignalSpy texts(&c, &RadioConfig::textChanged);
    step.undo(c);
    QCOMPARE(channels.size(), 1);
    QCOMPARE(channels.at(0).at(0).toInt(), 7);
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists.at(0).at(0).value<ListId>(), ListId::Squelch);
    QCOMPARE(texts.size(), 0);
}

void ConfigStepTest::nothingChangedIsEmpty()
{
    RadioConfig c;
    fill(c);
    QVERIFY(stepOf(c, [] {}).isEmpty());
    // Setting a value and back again leaves nothing to undo.
    QVERIFY(stepOf(c, [&] {
                c.setField(1, Alias, QStringLiteral("X"));
                c.setField(1, Alias, QString());
            }).isEmpty());
}

// A step recorded in Chinese and undone after a switch to English puts the
// channels back in English words.
void ConfigStepTest::undoSpeaksTheLanguageActiveNow()
{
    RadioConfig c;
    fill(c);
    // The step is recorded with Chinese words; the language changes before undo.
    const ConfigStep step = stepOf(c, [&] { c.clearChannel(1); });
    QVERIFY(applyLanguage(c, englishWords()).ok());
    step.undo(c);
    // Channel 1 comes back with English words. Channel 7, untouched by the step, also shows
    // English.
    QCOMPARE(c.field(1, Power), QStringLiteral("High"));
    QCOMPARE(c.field(1, RxTone), QStringLiteral("OFF"));
    QCOMPARE(c.field(7, ScanAdd), QStringLiteral("ON"));
}

void ConfigStepTest::singleHeadKeepsVoxOffOnUndo()
{
    RadioConfig c;
    fill(c);
    c.setField(7, Vox, W.OnText);
    const ConfigStep step = stepOf(c, [&] { c.clearChannel(7); });
    // Single-head mode is set after recording, so undo brings the frequency back but replaces the
    // recorded Vox On with Off.
    c.setCommMode(CommModeSingleHead);
    step.undo(c);
    QCOMPARE(c.field(7, RxFreq), QStringLiteral("439.12500"));
    QCOMPARE(c.field(7, Vox), W.OffText);

    // Also when the step was recorded in another language.
    RadioConfig d;
    fill(d);
    d.setField(7, Vox, W.OnText);
    const ConfigStep chinese = stepOf(d, [&] { d.clearChannel(7); });
    QVERIFY(applyLanguage(d, englishWords()).ok());
    d.setCommMode(CommModeSingleHead);
    chinese.undo(d);
    QCOMPARE(d.field(7, Power), QStringLiteral("High"));
    QCOMPARE(d.field(7, Vox), QStringLiteral("OFF"));
}

// Keys typed into one field become one step; anything else is a step of its own.
void ConfigStepTest::typingIsOneStep_data()
{
    QTest::addColumn<std::function<void(RadioConfig &)>>("first");
    QTest::addColumn<std::function<void(RadioConfig &)>>("second");
    QTest::addColumn<bool>("merged");
    using F = std::function<void(RadioConfig &)>;
    // Builders for changes to channel 1's alias or to the Call2 text.
    auto alias = [](const char *text) { return F([text](RadioConfig &c) { c.setField(1, Alias, QLatin1String(text)); }); };
    auto call = [](const char *text) { return F([text](RadioConfig &c) { c.setText(TextId::Call2, QLatin1String(text)); }); };
    // The second change continues the same field: longer, shorter, or the same value normalised.
    // Replacing text, another field, a toggle, or a change with a rule's extra switch each starts
    // a new step.
    QTest::newRow("typed on") << alias("A") << alias("AB") << true;
    QTest::newRow("erased at the end") << alias("ABC") << alias("AB") << true;
    QTest::newRow("replaced") << alias("ABC") << alias("X") << false;
    QTest::newRow("another channel's alias") << alias("A") << F([](RadioConfig &c) { c.setField(7, Alias, "AB"); }) << false;
    // The first change replaces 555 completely; only the second, which extends 5556, is absorbed.
    QTest::newRow("call code replaced, then typed on") << call("5556") << call("55567") << true;
    QTest::newRow("another call code") << call("5") << F([](RadioConfig &c) { c.setText(TextId::Call3, "55"); }) << false;
    QTest::newRow("a frequency normalised as it is committed")
        << F([](RadioConfig &c) { c.setField(1, RxFreq, "438.5"); })
        << F([](RadioConfig &c) { c.setField(1, RxFreq, "438.50000"); }) << true;
    QTest::newRow("power toggled twice") << F([](RadioConfig &c) { c.setField(1, Power, W.LowText); })
                                         << F([](RadioConfig &c) { c.setField(1, Power, W.HighText); }) << false;
    QTest::newRow("spin value") << F([](RadioConfig &c) { c.setNumber(NumberId::DigitTime, 110); })
                                << F([](RadioConfig &c) { c.setNumber(NumberId::DigitTime, 120); }) << true;
    QTest::newRow("text with a rule") << F([](RadioConfig &c) { c.setText(TextId::Password, "1"); })
                                      << F([](RadioConfig &c) {
                                             c.setText(TextId::Password, "12");
                                             c.setSwitch(SwitchId::mimaEnabl, true);
                                         })
                                      << false;
    QTest::newRow("a whole channel after its alias") << alias("A") << F([](RadioConfig &c) { c.clearChannel(1); }) << false;
}

void ConfigStepTest::typingIsOneStep()
{
    QFETCH(std::function<void(RadioConfig &)>, first);
    QFETCH(std::function<void(RadioConfig &)>, second);
    QFETCH(bool, merged);
    RadioConfig c;
    fill(c);
    const QStringList before = shown(c);
    ConfigStep step = stepOf(c, [&] { first(c); });
    const QStringList middle = shown(c);
    const ConfigStep next = stepOf(c, [&] { second(c); });
    const QStringList after = shown(c);
    // absorb reports whether it merged; unmerged rows stop here.
    QCOMPARE(step.absorb(next), merged);
    if (!merged)
        return;
    // A merged step must undo back before the first change and redo to after the second.
    step.undo(c);
    QCOMPARE(shown(c), before);
    step.redo(c);
    QCOMPARE(shown(c), after);
    // Confirms the second change did something, so the merged step covers two distinct edits.
    QVERIFY(middle != after);
}

QTEST_GUILESS_MAIN(ConfigStepTest)
#include "ConfigStep_test.moc"
