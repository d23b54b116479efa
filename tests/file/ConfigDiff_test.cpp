/*
 * Checks diffConfigs by giving two configurations the same start, editing only the second through
 * a function pointer chosen per data row, and comparing a text rendering of the resulting
 * ConfigDiff with the row's expected lines. described() flattens each channel difference followed
 * by its field differences, then every setting difference. The expected lists therefore also fix
 * the order in which diffConfigs reports. Each row also checks that isEmpty agrees with an empty
 * expected list.
 */
#include "file/ConfigDiff.h"
#include "model/ChannelRecordCodec.h"
#include "model/RadioConfig.h"

#include <QtTest>

namespace {

using Edit = void (*)(RadioConfig &);

// Channel 1 at 438.50000 with the New-channel defaults, channel 2 at 439.00000 with the alias "B".
void startUp(RadioConfig &config)
{
    // The expected values such as 禁用 and 高功率 in the rows come from these texts.
    config.setValueTexts(ValueTexts::simplifiedChinese());
    // Two band entries with index 0 selected give the settings row its BAND_Rx change, 400-470MHz
    // to 136-174MHz, when that row selects index 1.
    config.setListEntries(ListId::BAND_Rx, {QStringLiteral("400-470MHz"), QStringLiteral("136-174MHz")});
    config.setList(ListId::BAND_Rx, 0);
    config.setField(1, RxFreq, QStringLiteral("438.50000"));
    // Defaults are applied after the frequency. The channel-removed row shows what channel 2 holds
    // after its own defaults and alias: 17 fields in all.
    config.applyNewChannelDefaults(1);
    config.setField(2, RxFreq, QStringLiteral("439.00000"));
    config.applyNewChannelDefaults(2);
    config.setField(2, Alias, QStringLiteral("B"));
}

// "CH002 Changed", then "  Alias: B -> C" per field; "TOT: 3 3分钟 -> 5 5分钟" per setting.
QStringList described(const ConfigDiff &diff)
{
    // Indexed by int(channel.change), so the order of these words must follow the order of the
    // change enumerators.
    static const char *const changes[] = {"Added", "Removed", "Changed"};
    QStringList lines;
    for (const ChannelDifference &channel : diff.channels) {
        lines << QStringLiteral("CH%1 %2").arg(channelLabel(channel.channel), QLatin1String(changes[int(channel.change)]));
        for (const FieldDifference &field : channel.fields)
            lines << QStringLiteral("  %1: %2 -> %3").arg(channelFieldName(field.field), field.before, field.after);
    }
    for (const SettingDifference &setting : diff.settings)
        lines << QStringLiteral("%1: %2 -> %3").arg(setting.key, setting.before, setting.after);
    return lines;
}

} // namespace

// Registers the function pointer type with Qt's meta-type system so the data-table column and
// QFETCH can hold it.
Q_DECLARE_METATYPE(Edit)

class ConfigDiffTest : public QObject {
    Q_OBJECT
private slots:
    void differences_data();
    void differences();
};

void ConfigDiffTest::differences_data()
{
    QTest::addColumn<Edit>("edit"); // what `after` does to the common start
    QTest::addColumn<QStringList>("expected");

    // A capture-free lambda converts to the Edit function pointer. An empty edit must yield no
    // lines and an empty diff.
    QTest::newRow("the same") << Edit([](RadioConfig &) {}) << QStringList();
    // Channel 7 gets no defaults, so an added channel reports only the two fields set, each with
    // an empty before value.
    QTest::newRow("channel added") << Edit([](RadioConfig &c) {
        c.setField(7, RxFreq, QStringLiteral("440.00000"));
        c.setField(7, TxFreq, QStringLiteral("445.00000"));
    }) << QStringList{"CH007 Added", "  RxFreq:  -> 440.00000", "  TxFreq:  -> 445.00000"};
    QTest::newRow("channel removed") << Edit([](RadioConfig &c) { c.clearChannel(2); })
                                     << QStringList{"CH002 Removed", "  RxFreq: 439.00000 -> ", "  RxTone: 禁用 -> ",
                                                    "  TxFreq: 439.00000 -> ", "  TxTone: 禁用 -> ", "  Power: 高功率 -> ",
                                                    "  Bandwidth: 宽带 -> ", "  ScanAdd: 启用 -> ", "  DtmfOn: 禁用 -> ",
                                                    "  PttIdOn: 禁用 -> ", "  Alias: B -> ", "  TailElim: 启用 -> ",
                                                    "  Vox: 禁用 -> ", "  BusyLock: 禁用 -> ", "  RxCode: 0 -> ",
                                                    "  TxCode: 0 -> ", "  VoiceMode: 禁用 -> ", "  ShowAlias: 禁用 -> "};
    // The edits are made in a different order from the result. Channels come out by number and,
    // within channel 2, Power before Alias, so the diff follows channel and field order rather
    // than edit order.
    QTest::newRow("two fields of two channels") << Edit([](RadioConfig &c) {
        c.setField(2, Alias, QStringLiteral("C"));
        c.setField(1, TxFreq, QStringLiteral("431.50000"));
        c.setField(2, Power, c.valueTexts().LowText);
    }) << QStringList{"CH001 Changed", "  TxFreq: 438.50000 -> 431.50000", "CH002 Changed", "  Power: 高功率 -> 低功率",
                      "  Alias: B -> C"};
    // Channel 9 gets only an alias and no frequency, and yields no lines, so a channel not in use
    // counts as no change.
    QTest::newRow("a channel not in use") << Edit([](RadioConfig &c) { c.setField(9, Alias, QStringLiteral("X")); }) << QStringList();
    // Edited in one order and expected in another, with BAND_Rx first and mima enabl last, so
    // settings are reported in file order under keys such as OPEN MSG NAM and Digit Time.
    QTest::newRow("settings of every kind, in file order") << Edit([](RadioConfig &c) {
        c.setList(ListId::TOT, 5);
        c.setText(TextId::OpenMsgNam, QStringLiteral("HELLO"));
        c.setSwitch(SwitchId::Beep, !c.isOn(SwitchId::Beep));
        c.setList(ListId::BAND_Rx, 1);
        c.setNumber(NumberId::DigitTime, 200);
        c.setSwitch(SwitchId::mimaEnabl, true);
    }) << QStringList{"BAND_Rx: 400-470MHz -> 136-174MHz", "TOT: 3 3分钟 -> 5 5分钟", "Beep: 1 -> 0", "OPEN MSG NAM:  -> HELLO",
                      "Digit Time: 100 -> 200", "mima enabl: 0 -> 1"};
    // It never reaches a channel file.
    QTest::newRow("password") << Edit([](RadioConfig &c) { c.setText(TextId::Password, QStringLiteral("123456")); }) << QStringList();
}

void ConfigDiffTest::differences()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, expected);
    // Both configurations get the same start and only the second is edited, so every reported
    // difference comes from the row's edit.
    RadioConfig before;
    RadioConfig after;
    startUp(before);
    startUp(after);
    edit(after);
    const ConfigDiff diff = diffConfigs(before, after);
    QCOMPARE(described(diff), expected);
    QCOMPARE(diff.isEmpty(), expected.isEmpty());
}

QTEST_GUILESS_MAIN(ConfigDiffTest)
#include "ConfigDiff_test.moc"
