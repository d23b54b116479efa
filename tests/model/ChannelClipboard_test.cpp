/*
 * Checks the clipboard route for channels: copyChannelsText turns chosen channels of a RadioConfig
 * into tab-separated text, previewChannelPaste reads such text into a ChannelCsvPreview, and
 * applyChannelCsv writes that preview back into a configuration. channelCsvOptions ties the
 * preview to the configuration's words and band and to the channel where pasting starts. Each test
 * builds its own Fixture, so no state carries from one test to the next.
 */
#include "model/ChannelClipboard.h"
#include "model/RadioConfig.h"
#include "model/ToneCode.h"

#include <QtTest>

namespace {

// One word set for the configuration and for every expected value, so words such as the power
// level compare equal to what the records hold.
const ValueTexts W = ValueTexts::simplifiedChinese();

// A configuration with the 400-470MHz receive band selected, a simplex channel 3 and a repeater
// channel 4. Channel 5 is left empty so copying can show that empty channels are passed over.
struct Fixture {
    RadioConfig config;

    Fixture()
    {
        config.setValueTexts(W);
        // The paste cases depend on this band: 145.5 MHz is refused as outside it.
        config.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
        add(3, QStringLiteral("438.50000"), QStringLiteral("LOCAL"));
        add(4, QStringLiteral("439.12500"), QStringLiteral("RPT"));
        // A receive frequency of 439.125 with a transmit frequency of 431.525 is copied as Duplex
        // "-" with Offset 7.600000.
        config.setField(4, TxFreq, QStringLiteral("431.52500"));
        config.setField(4, TxTone, QStringLiteral("67.0"));
        // The hidden code is set to the position of "67.0" in the tone list so that it agrees with
        // the tone text, as it would for a tone picked in the table.
        config.setField(4, TxCode, QString::number(toneCodeList(W.OffText).indexOf(QStringLiteral("67.0"))));
        config.setField(4, Power, W.LowText);
    }
    // The receive frequency goes in first and the new-channel defaults are applied after it; the
    // alias is set once the defaults are in place.
    void add(int n, const QString &freq, const QString &alias)
    {
        config.setField(n, RxFreq, freq);
        config.applyNewChannelDefaults(n);
        config.setField(n, Alias, alias);
    }
};

// The column names that copying writes as the first line, joined by tabs.
const QString Header = QStringLiteral("Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tcToneFreq\tDtcsCode\t"
                                      "DtcsPolarity\tRxDtcsCode\tCrossMode\tMode\tTStep\tSkip\tPower\tComment\tURCALL\t"
                                      "RPT1CALL\tRPT2CALL\tDVCODE");

} // namespace

class ChannelClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void copyIsTabSeparatedWithTheListColumns();
    void copiedRowsPasteAtTheCurrentChannel();
    void paste_data();
    void paste();
};

void ChannelClipboardTest::copyIsTabSeparatedWithTheListColumns()
{
    Fixture f;
    QVector<Error> skipped;
    // Empty channels among the selection are not copied.
    const QString text = copyChannelsText(f.config, {3, 4, 5}, &skipped);
    QVERIFY(skipped.isEmpty());
    // The text ends with a newline, so the split yields an empty last element. Channel 3 transmits
    // on its receive frequency, so its Duplex cell is empty and its Offset is 0.000000.
    QCOMPARE(text.split('\n'),
             (QStringList{Header,
                          "3\tLOCAL\t438.500000\t\t0.000000\t\t88.5\t88.5\t023\tNN\t023\tTone->Tone\tFM\t5.00\t\tHigh\t\t\t\t\t",
                          "4\tRPT\t439.125000\t-\t7.600000\tTone\t67.0\t88.5\t023\tNN\t023\tTone->Tone\tFM\t5.00\t\tLow\t\t\t\t\t",
                          ""}));
}

void ChannelClipboardTest::copiedRowsPasteAtTheCurrentChannel()
{
    Fixture f;
    QVector<Error> skipped;
    const QString text = copyChannelsText(f.config, {3, 4}, &skipped);
    ChannelCsvPreview preview;
    // Paste starts at channel 100. Copying writes the Location values 3 and 4, but the rows still
    // land on 100 and 101.
    QVERIFY(previewChannelPaste(text, channelCsvOptions(f.config, 100), &preview).ok());
    QVERIFY(preview.notes.isEmpty());
    QCOMPARE(preview.channels.size(), 2);
    QCOMPARE(preview.channels.at(0).channel, 100);
    QCOMPARE(preview.channels.at(1).channel, 101);
    QVERIFY(applyChannelCsv(preview, f.config).ok());
    // Record equality shows that copy and paste together keep every field that the table holds.
    QVERIFY(f.config.channel(100) == f.config.channel(3));
    QVERIFY(f.config.channel(101) == f.config.channel(4));
}

void ChannelClipboardTest::paste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("channels"); // "n RxFreq Alias" of each channel to go in
    QTest::addColumn<QStringList>("notes");

    // Without a header the cells are read in the copy's column order: the second cell is Name, the
    // third is Frequency and the thirteenth is Mode. Frequencies come out with five decimals.
    QTest::newRow("cells from a spreadsheet, no header")
        << QStringLiteral("\tHOME\t438.5\t\t\t\t\t\t\t\t\t\tNFM\n\tAWAY\t439\t\t\t\t\t\t\t\t\t\tFM\n") << 10
        << QStringList{"10 438.50000 HOME", "11 439.00000 AWAY"} << QStringList();
    // Comma-separated lines with a header are accepted too; the Location values 50 and 7 are
    // passed over, and the rows are placed from the start channel 2.
    QTest::newRow("a CSV file's lines: Location not heeded")
        << QStringLiteral("Location,Name,Frequency\r\n50,A,438.5\r\n7,B,439\r\n") << 2
        << QStringList{"2 438.50000 A", "3 439.00000 B"} << QStringList();
    // Columns are found by their header names. The lower-case name is raised to capitals, and a
    // note reports the change.
    QTest::newRow("columns in another order")
        << QStringLiteral("Frequency\tName\n446.00625\tpmr\n") << 1 << QStringList{"1 446.00625 PMR"}
        << QStringList{"line 2: Name \"pmr\" becomes \"PMR\""};
    // The first row takes channel 199. The second would need channel 200, so that row is skipped
    // with a note.
    QTest::newRow("past channel 199")
        << QStringLiteral("Frequency\n438.5\n439\n") << 199 << QStringList{"199 438.50000 "}
        << QStringList{"line 3: skipped: no free channel up to 199"};
    QTest::newRow("outside the band") << QStringLiteral("Frequency\n145.5\n") << 1 << QStringList()
                                      << QStringList{"line 2: skipped: frequency 145.5 MHz is outside the band 400-470 MHz"};
    // A single cell with no Frequency is one row that gets skipped, and the paste still succeeds.
    QTest::newRow("not a channel list") << QStringLiteral("hello world") << 1 << QStringList()
                                        << QStringList{"line 1: skipped: the row has no Frequency"};
    // Blank lines give neither channels nor notes, and the paste still succeeds.
    QTest::newRow("nothing") << QStringLiteral("\n\n") << 1 << QStringList() << QStringList();
}

void ChannelClipboardTest::paste()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, notes);
    Fixture f;
    ChannelCsvPreview preview;
    const Error error = previewChannelPaste(text, channelCsvOptions(f.config, start), &preview);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    QStringList got;
    for (const CsvChannel &c : preview.channels)
        got << QStringLiteral("%1 %2 %3").arg(c.channel).arg(c.record[RxFreq], c.record[Alias]);
    QCOMPARE(got, channels);
    QStringList said;
    for (const CsvRowNote &n : preview.notes)
        said << n.text();
    QCOMPARE(said, notes);
}

QTEST_GUILESS_MAIN(ChannelClipboardTest)
#include "ChannelClipboard_test.moc"
