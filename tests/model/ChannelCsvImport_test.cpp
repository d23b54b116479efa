/*
 * Checks how a channel CSV file becomes channels: previewChannelCsv reads the bytes, finds columns
 * by header name, turns each data row into a channel record or into a CsvRowNote saying why the
 * row was skipped or changed, and assigns channel numbers, all without touching any configuration.
 * applyChannelCsv then writes a preview into a RadioConfig, or writes nothing when it refuses.
 * Most tests are data-driven: they build a file with one data row after a header and check it with
 * checkOneRow, which also tests that the hidden tone codes follow the tone texts.
 */
#include "model/ChannelCsvImport.h"
#include "model/FrequencyNormaliser.h"
#include "model/RadioConfig.h"
#include "model/ToneCode.h"

#include <QStringEncoder>
#include <QtTest>

namespace {

const ValueTexts W = ValueTexts::simplifiedChinese();
// Options take an optional band. With none, only the radio's overall range is checked, and a
// failure is reported as OutOfRange instead of OutsideBand.
const std::optional<BandRange> Band400 = BandRange{400, 470};
// Marks rows that must be imported in the skip column, where every other value is a note kind.
constexpr int Accepted = -1;

// Parses the text as UTF-8 bytes. A failed preview is logged and the empty preview is returned, so
// the test's own comparisons report the failure.
ChannelCsvPreview preview(const QString &csv, const std::optional<BandRange> &band = std::nullopt, int start = 1)
{
    ChannelCsvPreview p;
    const Error e = previewChannelCsv(csv.toUtf8(), ChannelCsvOptions{W, band, start}, &p);
    if (e.failed())
        qWarning("%s", qPrintable(e.text()));
    return p;
}

// The kinds of all notes in their order, which lets whole note lists be compared.
QList<int> kinds(const ChannelCsvPreview &p)
{
    QList<int> out;
    for (const CsvRowNote &n : p.notes)
        out << n.kind;
    return out;
}

// The one data row of a preview: the fields asked for, or the reason it was skipped.
void checkOneRow(const ChannelCsvPreview &p, const QList<ChannelField> &fields, int skip, const QStringList &expected)
{
    QCOMPARE(p.rowCount, 1);
    if (skip != Accepted) {
        QVERIFY(p.channels.isEmpty());
        QCOMPARE(p.notes.size(), 1);
        QCOMPARE(int(p.notes.first().kind), skip);
        QVERIFY(p.notes.first().skipsRow());
        QVERIFY2(p.notes.first().text().startsWith(QLatin1String("line 2: skipped: ")),
                 qPrintable(p.notes.first().text()));
        return;
    }
    QCOMPARE(p.channels.size(), 1);
    const ChannelRecord &r = p.channels.first().record;
    QStringList actual;
    for (ChannelField f : fields)
        actual << r[f];
    QCOMPARE(actual, expected);
    // The hidden codes always name the tones' places in the tone list.
    QCOMPARE(r[RxCode], QString::number(toneCodePosition(r[RxTone], W.OffText)));
    QCOMPARE(r[TxCode], QString::number(toneCodePosition(r[TxTone], W.OffText)));
}

} // namespace

class ChannelCsvImportTest : public QObject {
    Q_OBJECT
private slots:
    void frequencies_data();
    void frequencies();
    void tones_data();
    void tones();
    void modeSkipAndName_data();
    void modeSkipAndName();
    void power_data();
    void power();
    void places_data();
    void places();
    void otherFieldsTakeNewChannelDefaults();
    void columnsByHeaderNameInAnyOrder();
    void gbkFileWithQuotedLineBreaks();
    void unreadableFiles_data();
    void unreadableFiles();
    void previewChangesNothingUntilApplied();
    void applyRefusedAfterLanguageSwitch();
};

void ChannelCsvImportTest::frequencies_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("banded");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QStringList>("rxTx");
    // The row text is the test name, with a suffix when banded, so one row can be tested both with
    // and without a band, for example 480 accepted without the band and skipped with it.
    auto accept = [](const char *row, bool banded, const char *rx, const char *tx) {
        QTest::addRow("%s%s", row, banded ? " in 400-470" : "")
            << QString::fromLatin1(row) << banded << Accepted << QStringList{rx, tx};
    };
    auto skip = [](const char *row, bool banded, CsvRowNote::Kind kind) {
        QTest::addRow("%s%s", row, banded ? " in 400-470" : "")
            << QString::fromLatin1(row) << banded << int(kind) << QStringList();
    };
    // An empty Duplex makes the transmit frequency equal to the receive frequency; any Offset is
    // ignored.
    accept("438.5,,", true, "438.50000", "438.50000");
    accept("438.500000,,5.000000", true, "438.50000", "438.50000");
    accept("438.500000,+,5.000000", true, "438.50000", "443.50000");
    // "-" subtracts the offset: 438.5 - 5 gives 433.50000.
    accept("438.5,-,5", true, "438.50000", "433.50000");
    // With split, the Offset cell holds the transmit frequency itself and not a difference.
    accept("438.5,split,431.025", true, "438.50000", "431.02500");
    accept("438.5,SPLIT,145.5", false, "438.50000", "145.50000");
    // "off" leaves the transmit frequency empty: a receive-only channel.
    accept("438.5,off,0", true, "438.50000", "");
    accept("435.00625,,", true, "435.00625", "435.00625");
    // 435.00625 + 0.00625 gives 435.01250, which stays on the 6.25 kHz grid.
    accept("435.006250,+,0.00625", true, "435.00625", "435.01250");
    // Both band edges are inside the band.
    accept("400,,", true, "400.00000", "400.00000");
    accept("470,,", true, "470.00000", "470.00000");
    accept("480,,", false, "480.00000", "480.00000");
    // Spaces around cells and around the duplex sign are trimmed.
    accept(" 438.5 , + , 1 ", true, "438.50000", "439.50000");
    skip(",+,5", true, CsvRowNote::NoFrequency);
    skip("abc,,", true, CsvRowNote::NotANumber);
    skip("438.5.1,,", true, CsvRowNote::NotANumber);
    // A leading minus is not read as a number.
    skip("-438.5,,", true, CsvRowNote::NotANumber);
    // These frequencies are neither on a 5 kHz step nor on a 6.25 kHz step, and they are refused,
    // not rounded.
    skip("438.5031,,", true, CsvRowNote::OffGrid);
    skip("438.5001,,", true, CsvRowNote::OffGrid);
    skip("438.5000001,,", true, CsvRowNote::OffGrid);
    // The grid is checked even when no band is given.
    skip("600.0001,,", false, CsvRowNote::OffGrid);
    // Typed, these would be pulled to 469.97500 and 400.00000; imported, never.
    skip("480,,", true, CsvRowNote::OutsideBand);
    // A number with no decimal point is taken as MHz as it stands, so 4385 is outside the band and
    // is not rescaled.
    skip("4385,,", true, CsvRowNote::OutsideBand);
    skip("399.995,,", true, CsvRowNote::OutsideBand);
    skip("470.005,,", true, CsvRowNote::OutsideBand);
    // With no band, frequencies beyond the radio's overall range are reported as OutOfRange.
    skip("0,,", false, CsvRowNote::OutOfRange);
    skip("1000,,", false, CsvRowNote::OutOfRange);
    skip("438.5,x,1", true, CsvRowNote::UnknownDuplex);
    // "+" and split need a value in the Offset cell, and an empty one counts as not a number.
    skip("438.5,+,", true, CsvRowNote::NotANumber);
    skip("438.5,split,", true, CsvRowNote::NotANumber);
    skip("438.5,-,abc", true, CsvRowNote::NotANumber);
    // The transmit frequency must be in the band too: 438.5 + 40 gives 478.5.
    skip("438.5,+,40", true, CsvRowNote::OutsideBand);
    skip("438.5,split,145.5", true, CsvRowNote::OutsideBand);
    // The offset moves the transmit frequency off the grid.
    skip("438.5,+,0.0031", true, CsvRowNote::OffGrid);
    // 438.5 - 500 falls below the overall range.
    skip("438.5,-,500", false, CsvRowNote::OutOfRange);
}

void ChannelCsvImportTest::frequencies()
{
    QFETCH(QString, row);
    QFETCH(bool, banded);
    QFETCH(int, skip);
    QFETCH(QStringList, rxTx);
    // Each case is a three-column file with one data row, in the band or with no band.
    const auto p = preview(QStringLiteral("Frequency,Duplex,Offset\n") + row + QLatin1Char('\n'),
                           banded ? Band400 : std::nullopt);
    checkOneRow(p, {RxFreq, TxFreq}, skip, rxTx);
    // What is taken in reads as the same frequency typed into the table would.
    if (skip == Accepted)
        QCOMPARE(p.channels.first().record[RxFreq],
                 FrequencyNormaliser::normalise(row.section(QLatin1Char(','), 0, 0).trimmed(),
                                                banded ? Band400 : std::nullopt, 4));
}

void ChannelCsvImportTest::tones_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QStringList>("txRx");
    // Columns: Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode
    auto accept = [](const char *name, const char *row, const char *tx, const char *rx) {
        QTest::newRow(name) << QString::fromLatin1(row) << Accepted << QStringList{tx, rx};
    };
    auto skip = [](const char *name, const char *row, CsvRowNote::Kind kind) {
        QTest::newRow(name) << QString::fromLatin1(row) << int(kind) << QStringList();
    };
    // The expected text for a side with no tone.
    const char *off = "禁用";
    // An empty Tone cell gives no tone on either side, whatever CrossMode holds.
    accept("none", ",88.5,100.0,023,NN,754,Tone->Tone", off, off);
    // Tone takes the transmit tone from rToneFreq and leaves receive off; CrossMode is not read
    // here.
    accept("Tone", "Tone,88.5,100.0,023,NN,754,DTCS->", "88.5", off);
    // TSQL puts cToneFreq on both sides.
    accept("TSQL", "TSQL,88.5,100.0,023,NN,754,", "100.0", "100.0");
    accept("DTCS NN", "DTCS,88.5,100.0,023,NN,754,", "D023N", "D023N");
    accept("DTCS RN", "DTCS,88.5,100.0,023,RN,754,", "D023I", "D023N");
    accept("DTCS NR", "DTCS,88.5,100.0,023,NR,754,", "D023N", "D023I");
    accept("DTCS RR", "DTCS,88.5,100.0,023,RR,754,", "D023I", "D023I");
    accept("Cross Tone->Tone", "Cross,88.5,100.0,023,NN,754,Tone->Tone", "88.5", "100.0");
    // In Cross, a DTCS receive side takes RxDtcsCode and the second polarity letter; a DTCS
    // transmit side takes DtcsCode and the first.
    accept("Cross Tone->DTCS", "Cross,88.5,100.0,023,NR,754,Tone->DTCS", "88.5", "D754I");
    accept("Cross DTCS->Tone", "Cross,88.5,100.0,023,RN,754,DTCS->Tone", "D023I", "100.0");
    accept("Cross DTCS->", "Cross,88.5,100.0,023,NN,754,DTCS->", "D023N", off);
    accept("Cross ->Tone", "Cross,88.5,100.0,023,NN,754,->Tone", off, "100.0");
    accept("Cross ->DTCS", "Cross,88.5,100.0,023,NN,754,->DTCS", off, "D754N");
    accept("Cross DTCS->DTCS", "Cross,88.5,100.0,023,RN,754,DTCS->DTCS", "D023I", "D754N");
    // Mode words and polarity letters are matched without regard to letter case.
    accept("any letter case", "tsql,88.5,100.0,023,nn,754,", "100.0", "100.0");
    // Tones are matched by value and stored with one decimal: 67 becomes 67.0.
    accept("tone without decimals", "Tone,67,100.0,023,NN,754,", "67.0", off);
    accept("the radio's first tone", "Tone,63.0,100.0,023,NN,754,", "63.0", off);
    // A two-digit DCS code is padded to three digits, but the four-digit "0754" below is refused.
    accept("DCS code without leading zero", "DTCS,88.5,100.0,23,NN,754,", "D023N", "D023N");
    accept("polarity absent", "DTCS,88.5,100.0,023,,754,", "D023N", "D023N");
    // Cells that the chosen mode does not use are not checked, even when they are malformed.
    accept("unused polarity not checked", "Tone,88.5,100.0,023,XX,754,", "88.5", off);
    accept("unused tone not checked", "Tone,88.5,1.0,999,NN,999,", "88.5", off);
    // Only the tone modes that the cases accept are known; any other mode skips the row.
    skip("reverse tone squelch", "TSQL-R,88.5,100.0,023,NN,754,", CsvRowNote::UnknownToneMode);
    // Cross needs a CrossMode with a known kind on each side of the arrow.
    skip("unknown cross mode", "Cross,88.5,100.0,023,NN,754,Tone->", CsvRowNote::UnknownCrossMode);
    skip("cross without mode", "Cross,88.5,100.0,023,NN,754,", CsvRowNote::UnknownCrossMode);
    skip("tone not in the list", "Tone,69.4,100.0,023,NN,754,", CsvRowNote::ToneNotInList);
    // A tone that is not in the list is refused, not rounded to the nearest tone.
    skip("tone with hundredths", "Tone,88.55,100.0,023,NN,754,", CsvRowNote::ToneNotInList);
    skip("empty squelch tone", "TSQL,88.5,,023,NN,754,", CsvRowNote::ToneNotInList);
    skip("DCS code not in the list", "DTCS,88.5,100.0,024,NN,754,", CsvRowNote::ToneNotInList);
    skip("receive DCS code not in the list", "Cross,88.5,100.0,023,NN,0754,->DTCS", CsvRowNote::ToneNotInList);
    skip("bad polarity", "DTCS,88.5,100.0,023,NX,754,", CsvRowNote::BadPolarity);
    // The polarity must have two letters when a DCS code is used.
    skip("one polarity", "Cross,88.5,100.0,023,R,754,->DTCS", CsvRowNote::BadPolarity);
}

void ChannelCsvImportTest::tones()
{
    QFETCH(QString, row);
    QFETCH(int, skip);
    QFETCH(QStringList, txRx);
    const auto p
        = preview(QStringLiteral("Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode\n"
                                 "438.5,")
                  + row + QLatin1Char('\n'));
    checkOneRow(p, {TxTone, RxTone}, skip, txRx);
}

void ChannelCsvImportTest::modeSkipAndName_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("nameChanged");
    // Columns: Mode, Skip, Name
    auto accept = [](const char *name, const QString &row, const QStringList &fields, bool changed) {
        QTest::newRow(name) << row << Accepted << fields << changed;
    };
    auto skip = [](const char *name, const QString &row, CsvRowNote::Kind kind) {
        QTest::newRow(name) << row << int(kind) << QStringList() << false;
    };
    // FM or an empty Mode gives wide bandwidth, and NFM gives narrow. Scan stays on unless Skip is
    // S in either case. P keeps scan on.
    accept("FM", "FM,,RPT1", {W.WideText, W.OnText, "RPT1"}, false);
    accept("NFM", "NFM,,RPT1", {W.NarrowText, W.OnText, "RPT1"}, false);
    accept("no mode", ",,", {W.WideText, W.OnText, ""}, false);
    accept("skipped in scan", "FM,S,", {W.WideText, W.OffText, ""}, false);
    accept("skip mark in lower case", "FM,s,", {W.WideText, W.OffText, ""}, false);
    accept("priority scan", "FM,P,", {W.WideText, W.OnText, ""}, false);
    // A name is raised to capitals, cut to six characters, and stripped of characters the radio
    // lacks, so "Repeater 1" becomes "REPEAT". Any change adds a NameChanged note, but the row is
    // still imported.
    accept("lower case name", "FM,,rpt1", {W.WideText, W.OnText, "RPT1"}, true);
    accept("long name", "FM,,Repeater 1", {W.WideText, W.OnText, "REPEAT"}, true);
    // Eight allowed characters are cut to the first six.
    accept("alias characters", "FM,,a_b*+-./", {W.WideText, W.OnText, "A_B*+-"}, true);
    // The quoted cell is read as one field holding the comma, and the comma is then dropped from
    // the name.
    accept("quoted comma", "FM,,\"A,B\"", {W.WideText, W.OnText, "AB"}, true);
    // The accented letter, the two Chinese characters and "#" are dropped, which leaves "CAF 1".
    accept("characters the radio lacks", QStringLiteral("FM,,Café 中继#1"), {W.WideText, W.OnText, "CAF 1"}, true);
    accept("surrounding spaces", "FM,, AB ", {W.WideText, W.OnText, "AB"}, true);
    // Only FM, NFM and an empty Mode are accepted; every other mode skips the row.
    skip("AM", "AM,,", CsvRowNote::UnknownMode);
    skip("DV", "DV,,", CsvRowNote::UnknownMode);
    skip("USB", "USB,,", CsvRowNote::UnknownMode);
}

void ChannelCsvImportTest::modeSkipAndName()
{
    QFETCH(QString, row);
    QFETCH(int, skip);
    QFETCH(QStringList, fields);
    QFETCH(bool, nameChanged);
    const auto p = preview(QStringLiteral("Frequency,Mode,Skip,Name\n438.5,") + row + QLatin1Char('\n'));
    if (skip == Accepted) {
        // An accepted row has one NameChanged note when its name was altered and no note
        // otherwise.
        QCOMPARE(kinds(p), nameChanged ? QList<int>{CsvRowNote::NameChanged} : QList<int>{});
        if (nameChanged)
            QVERIFY2(p.notes.first().text().startsWith(QLatin1String("line 2: Name \"")),
                     qPrintable(p.notes.first().text()));
    }
    checkOneRow(p, {Bandwidth, ScanAdd, Alias}, skip, fields);
}

void ChannelCsvImportTest::power_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QStringList>("expected"); // H or L per row
    QTest::addColumn<QList<int>>("notes");
    // Words are matched without regard to case. Only High counts as high, so Mid and medium become
    // low.
    QTest::newRow("words") << "Power\nHigh\nLow\nMid\nmedium\nhigh\n"
                           << QStringList{"H", "L", "L", "L", "H"} << QList<int>{};
    // Watt values are compared across the whole file. Rows at the highest value are high and the
    // others are low, so 5.0W and 5W are high while 1.0W and 0.5 W are low.
    QTest::newRow("watts: the highest is high") << "Power\n5.0W\n1.0W\n5W\n0.5 W\n"
                                                << QStringList{"H", "L", "H", "L"} << QList<int>{};
    // Words and watts can be mixed. 4.0W is the highest watt value in this file, so it counts as
    // high, and 2W counts as low.
    QTest::newRow("words and watts") << "Power\nHigh\n4.0W\n2W\nLow\n"
                                     << QStringList{"H", "H", "L", "L"} << QList<int>{};
    QTest::newRow("empty is high") << "Power\n\nLow\n" << QStringList{"H", "L"} << QList<int>{};
    QTest::newRow("column absent") << "Name\nA\n" << QStringList{"H"} << QList<int>{};
    // An unknown level becomes low with a PowerUnknown note, and the row is still imported.
    QTest::newRow("unknown level is low and told") << "Power\nTurbo\n5W\n"
                                                   << QStringList{"L", "H"} << QList<int>{CsvRowNote::PowerUnknown};
}

void ChannelCsvImportTest::power()
{
    QFETCH(QString, csv);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, notes);
    // Each row gets its own frequency column value in front.
    QStringList lines = csv.split(QLatin1Char('\n'));
    lines[0].prepend(QLatin1String("Frequency,"));
    // The last element is the empty text after the final newline, so it gets no frequency and
    // stays a blank line.
    for (int i = 1; i < lines.size() - 1; ++i)
        lines[i].prepend(QLatin1String("438.5,"));
    const auto p = preview(lines.join(QLatin1Char('\n')));
    QStringList actual;
    for (const CsvChannel &c : p.channels)
        actual << (c.record[Power] == W.HighText ? "H" : c.record[Power] == W.LowText ? "L" : c.record[Power]);
    QCOMPARE(actual, expected);
    QCOMPARE(kinds(p), notes);
    // Power notes never skip a row.
    QVERIFY(p.allImported());
}

void ChannelCsvImportTest::places_data()
{
    QTest::addColumn<QString>("locations"); // one per row; "-" for a file without a Location column
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("expected"); // channel per row, or the note kind in brackets
    QTest::newRow("no Location column") << "- - -" << 1 << "1 2 3";
    QTest::newRow("no Location column from 10") << "- - -" << 10 << "10 11 12";
    QTest::newRow("Location") << "5 7 1" << 1 << "5 7 1";
    // A Location is shifted by the start channel minus one: Location 5 from start 10 is channel
    // 14, and Location 1 is channel 10.
    QTest::newRow("Location shifted by start") << "5 1" << 10 << "14 10";
    // Location 199 from start 10 would be channel 208, so that row is skipped.
    QTest::newRow("shifted past 199") << "190 199" << 10 << "199 [PastLastChannel]";
    // The second row with the same Location is skipped with ChannelTaken, not placed elsewhere.
    QTest::newRow("same Location twice") << "3 3" << 1 << "3 [ChannelTaken]";
    // Location 2 is kept. Locations 0, 200 and x are each noted and filled from the start into
    // free channels: 1, then 3 past the taken 2, then 4.
    QTest::newRow("out of range fills from start")
        << "2 0 200 x" << 1 << "2 1 [LocationIgnored] 3 [LocationIgnored] 4 [LocationIgnored]";
    // Location 3 from start 2 is channel 4, and the empty Locations fill channels 2 and 3.
    QTest::newRow("empty Location fills") << "3 _ _" << 2 << "4 2 3";
    QTest::newRow("filling past 199") << "- - -" << 198 << "198 199 [PastLastChannel]";
    // Given Locations are claimed before the empty ones are filled. The first blank gets 1, the
    // second gets 4 because 3 already belongs to a later row, and the third gets 5.
    QTest::newRow("filled around taken channels") << "_ 2 _ 3 _" << 1 << "1 2 4 3 5";
    // The off-grid row is skipped and takes no channel, so the next row gets channel 2.
    QTest::newRow("skipped rows take no channel") << "- bad -" << 1 << "1 [OffGrid] 2";
}

void ChannelCsvImportTest::places()
{
    QFETCH(QString, locations);
    QFETCH(int, start);
    QFETCH(QString, expected);
    const QStringList rows = locations.split(QLatin1Char(' '));
    const bool hasLocation = !rows.contains(QLatin1String("-"));
    QString csv = hasLocation ? QStringLiteral("Location,Frequency\n") : QStringLiteral("Frequency\n");
    for (const QString &l : rows) {
        // "bad" stands for a row whose frequency is off the grid, and "_" for an empty Location
        // cell.
        const QString frequency = l == QLatin1String("bad") ? QStringLiteral("438.5031") : QStringLiteral("438.5");
        csv += hasLocation ? QString(l == QLatin1String("_") ? QString() : l) + QLatin1Char(',') + frequency
                           : frequency;
        csv += QLatin1Char('\n');
    }
    const auto p = preview(csv, std::nullopt, start);

    // Indexed by note kind, so the names must follow the order of the CsvRowNote::Kind values.
    const char *names[]
        = {"PastLastChannel", "ChannelTaken",  "NoFrequency",     "NotANumber",       "OffGrid",       "OutsideBand",
           "OutOfRange",      "UnknownDuplex", "UnknownToneMode", "UnknownCrossMode", "ToneNotInList", "BadPolarity",
           "UnknownMode",     "NameChanged",   "LocationIgnored", "PowerUnknown"};
    QStringList actual;
    // For each file line, the channel placed from that line is listed before its notes, matching
    // the layout of the expected text.
    for (int line = 2; line < rows.size() + 2; ++line) {
        for (const CsvChannel &c : p.channels) {
            if (c.line == line)
                actual << QString::number(c.channel);
        }
        for (const CsvRowNote &n : p.notes) {
            if (n.line == line)
                actual << QStringLiteral("[%1]").arg(QLatin1String(names[n.kind]));
        }
    }
    QCOMPARE(actual.join(QLatin1Char(' ')), expected);
    // The preview lists channels in ascending channel order, even when the file places them out of
    // order.
    for (int i = 1; i < p.channels.size(); ++i)
        QVERIFY(p.channels[i - 1].channel < p.channels[i].channel);
    QCOMPARE(p.rowCount, rows.size());
}

void ChannelCsvImportTest::otherFieldsTakeNewChannelDefaults()
{
    // The file gives only the frequency and the transmit tone.
    const auto p = preview(QStringLiteral("Frequency,Tone,rToneFreq\n438.5,Tone,88.5\n"));
    QCOMPARE(p.channels.size(), 1);
    RadioConfig config;
    config.setValueTexts(W);
    config.setField(1, RxFreq, QStringLiteral("438.50000"));
    config.applyNewChannelDefaults(1);
    ChannelRecord expected = config.channel(1);
    // The imported record must equal a new table channel with the same frequency, apart from the
    // transmit tone from the file and the hidden code "10" that goes with 88.5.
    expected[TxTone] = QStringLiteral("88.5");
    expected[TxCode] = QStringLiteral("10");
    QCOMPARE(p.channels.first().record, expected);
}

void ChannelCsvImportTest::columnsByHeaderNameInAnyOrder()
{
    // The layout's own export order differs; unknown columns and letter case do not matter.
    const auto p = preview(QStringLiteral("Comment,mode,Extra,NAME,frequency,Location\n"
                                          "some note,NFM,x,Home,145.5,9\n"));
    QCOMPARE(p.channels.size(), 1);
    const CsvChannel &c = p.channels.first();
    // Location 9 with the default start 1 gives channel 9. No band is given, so 145.5 is accepted.
    QCOMPARE(c.channel, 9);
    QCOMPARE(c.record[RxFreq], QStringLiteral("145.50000"));
    QCOMPARE(c.record[Bandwidth], W.NarrowText);
    QCOMPARE(c.record[Alias], QStringLiteral("HOME"));
}

void ChannelCsvImportTest::gbkFileWithQuotedLineBreaks()
{
    const QString text = QStringLiteral("\r\nLocation,Name,Frequency,Comment\r\n"
                                        "1,中继,438.5,\"第一行\r\n第二行, 含逗号\"\r\n"
                                        ",,,\r\n"
                                        "2,B,438.5031,\r\n");
    QStringEncoder gbk("GBK");
    const QByteArray bytes = gbk.encode(text);
    QVERIFY(!gbk.hasError());
    ChannelCsvPreview p;
    QVERIFY(previewChannelCsv(bytes, ChannelCsvOptions{W, Band400, 1}, &p).ok());
    // Only the two rows with content count as rows.
    QCOMPARE(p.rowCount, 2);
    QCOMPARE(p.channels.size(), 1);
    QCOMPARE(p.channels.first().line, 3);
    QCOMPARE(p.channels.first().record[Alias], QString());
    QCOMPARE(kinds(p), (QList<int>{CsvRowNote::NameChanged, CsvRowNote::OffGrid}));
    // Every character of the name is one the radio lacks, so the alias ends up empty.
    QCOMPARE(p.notes.at(0).text(), QStringLiteral("line 3: Name \"中继\" becomes \"\""));
    QCOMPARE(p.notes.at(1).line, 6);
    QVERIFY(!p.allImported());
    // The renamed row is still imported; only the off-grid row is skipped.
    QCOMPARE(p.skippedRows(), 1); // the renamed row is imported

}

void ChannelCsvImportTest::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("where");
    // An empty file and a file of blank lines both have no header.
    QTest::newRow("empty") << QByteArray() << 1 << int(ErrorCode::FileFormat) << "";
    QTest::newRow("blank lines only") << QByteArray("\r\n,,\r\n") << 1 << int(ErrorCode::FileFormat) << "";
    QTest::newRow("no Frequency column") << QByteArray("\nLocation,Name\n1,A\n") << 1 << int(ErrorCode::FileFormat)
                                         << "line 2";
    // An unclosed quote is reported at the line where its cell begins.
    QTest::newRow("quote never closed") << QByteArray("Frequency,Name\n438.5,\"A\n") << 1 << int(ErrorCode::FileFormat)
                                        << "line 2";
    QTest::newRow("neither UTF-8 nor GBK") << QByteArray("Frequency\n\x81 \n") << 1 << int(ErrorCode::FileFormat) << "";
    // Start channels outside 1 to 199 are a usage error, not a file error.
    QTest::newRow("start 0") << QByteArray("Frequency\n438.5\n") << 0 << int(ErrorCode::BadUsage) << "";
    QTest::newRow("start 200") << QByteArray("Frequency\n438.5\n") << 200 << int(ErrorCode::BadUsage) << "";
}

void ChannelCsvImportTest::unreadableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, start);
    QFETCH(int, code);
    QFETCH(QString, where);
    ChannelCsvPreview p;
    // A value that no successful preview would leave behind, used to show that a failed preview
    // writes nothing into its output.
    p.rowCount = 7;
    const Error e = previewChannelCsv(bytes, ChannelCsvOptions{W, Band400, start}, &p);
    QCOMPARE(int(e.code), code);
    QCOMPARE(e.where, where);
    QVERIFY(!e.detail.isEmpty());
    QCOMPARE(p.rowCount, 7); // untouched
}

void ChannelCsvImportTest::previewChangesNothingUntilApplied()
{
    RadioConfig config;
    config.setValueTexts(W);
    config.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
    config.setField(2, RxFreq, QStringLiteral("440.00000"));
    config.applyNewChannelDefaults(2);
    config.setField(5, RxFreq, QStringLiteral("441.00000"));
    config.applyNewChannelDefaults(5);
    const ChannelRecord untouched = config.channel(5);
    // The spy catches any channel written while the preview is being made.
    QSignalSpy changed(&config, &RadioConfig::channelChanged);

    ChannelCsvPreview p;
    const QByteArray csv("Location,Frequency\n1,438.5\n2,439.5\n3,480\n");
    QVERIFY(previewChannelCsv(csv, channelCsvOptions(config), &p).ok());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(p.channels.size(), 2);
    // The band comes from the configuration's selection, so 480 is skipped.
    QCOMPARE(kinds(p), QList<int>{CsvRowNote::OutsideBand}); // the band of the configuration

    // Applying replaces channel 2 with its row from the file. Channel 3 stays empty because its
    // row was skipped, and channel 5, absent from the file, keeps its record.
    QVERIFY(applyChannelCsv(p, config).ok());
    QCOMPARE(config.field(1, RxFreq), QStringLiteral("438.50000"));
    QCOMPARE(config.field(2, RxFreq), QStringLiteral("439.50000")); // replaced
    QVERIFY(config.channel(3).isEmpty());
    QCOMPARE(config.channel(5), untouched);
}

void ChannelCsvImportTest::applyRefusedAfterLanguageSwitch()
{
    RadioConfig config;
    config.setValueTexts(W);
    ChannelCsvPreview p;
    // The preview records the words in use when it was made.
    QVERIFY(previewChannelCsv(QByteArray("Frequency\n438.5\n439.5\n"), channelCsvOptions(config), &p).ok());
    config.setValueTexts({QStringLiteral("OFF"), QStringLiteral("ON"), QStringLiteral("High"), QStringLiteral("Low"),
                          QStringLiteral("Wide"), QStringLiteral("Narrow"), QStringLiteral("Comp"),
                          QStringLiteral("Scramble")});
    QSignalSpy changed(&config, &RadioConfig::channelChanged);
    // After the word set changes, the preview's words no longer match the configuration, so apply
    // refuses and writes nothing.
    QVERIFY(applyChannelCsv(p, config).failed());
    QCOMPARE(changed.count(), 0);

    // With the words matching again, a single bad channel number makes apply refuse the whole
    // preview: no channel is written, not even the valid first one.
    p.words = config.valueTexts();
    p.channels[1].channel = 200;
    QVERIFY(applyChannelCsv(p, config).failed());
    QCOMPARE(changed.count(), 0); // nothing, not even the good first channel
}

QTEST_GUILESS_MAIN(ChannelCsvImportTest)
#include "ChannelCsvImport_test.moc"
