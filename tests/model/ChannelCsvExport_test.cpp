/*
 * Checks CSV export of channels: exportChannelCsv writes a header line and one CRLF-ended line per
 * channel as bytes, counts the channels written, and lists any channel it cannot express as a
 * NotEncodable error. channelCsvRecords gives the same rows as lists of cells, which lets single
 * columns be compared. The cases cover how the tone pair maps onto the Tone to CrossMode columns,
 * how Duplex, Offset and TStep follow from the two frequencies, which words make a channel
 * unexportable, and a round trip through previewChannelCsv and applyChannelCsv over every channel.
 */
#include "model/ChannelCsvExport.h"
#include "model/ChannelCsvImport.h"
#include "model/FrequencyNormaliser.h"
#include "model/RadioConfig.h"
#include "model/ToneCode.h"

#include <QtTest>

namespace {

const ValueTexts W = ValueTexts::simplifiedChinese();
// The full header. It is compared byte for byte with the start of the export.
const char Header[] = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// A channel as the table holds it after editing; hidden fields away from their defaults.
ChannelRecord channel(const QString &rx, const QString &tx, int txTone, int rxTone)
{
    // The hidden fields are set away from what an import gives, so the round trip shows which
    // fields the file does not carry.
    ChannelRecord r;
    r[RxFreq] = rx;
    r[TxFreq] = tx;
    r[TxTone] = toneCodeText(txTone, W.OffText);
    r[RxTone] = toneCodeText(rxTone, W.OffText);
    // Each hidden code is the tone's index, and the tone text beside it is made from that same
    // index, so the two always agree.
    r[TxCode] = QString::number(txTone);
    r[RxCode] = QString::number(rxTone);
    r[Power] = W.HighText;
    r[Bandwidth] = W.WideText;
    r[ScanAdd] = r[DtmfOn] = r[PttIdOn] = r[Vox] = r[BusyLock] = r[ShowAlias] = W.OnText;
    r[TailElim] = W.OffText;
    r[VoiceMode] = W.ScramblerText;
    return r;
}

// Exports one channel placed at channel 1. The first record is the header, so anything but exactly
// two records, or any skipped channel, returns an empty row and makes the caller's comparison
// fail.
QStringList exportedRow(const ChannelRecord &r)
{
    RadioConfig config;
    config.setValueTexts(W);
    config.setChannel(1, r);
    QVector<Error> skipped;
    const QVector<QStringList> records = channelCsvRecords(config, {1}, &skipped);
    if (!skipped.isEmpty() || records.size() != 2)
        return {};
    return records.at(1);
}

} // namespace

class ChannelCsvExportTest : public QObject {
    Q_OBJECT
private slots:
    void writesEveryChannelWithTheFullHeader();
    void toneModes_data();
    void toneModes();
    void duplexAndStep_data();
    void duplexAndStep();
    void channelsWithForeignWordsAreReported();
    void exportThenImportGivesTheSameChannels();
};

void ChannelCsvExportTest::writesEveryChannelWithTheFullHeader()
{
    RadioConfig config;
    config.setValueTexts(W);
    // Tone index 10 is 88.5 on transmit only, with a transmit frequency 5 MHz above receive, so it
    // is written as "+", 5.000000 and Tone. The comma in the alias forces the Name cell to be
    // quoted.
    ChannelRecord a = channel(QStringLiteral("438.50000"), QStringLiteral("443.50000"), 10, 0);
    a[Alias] = QStringLiteral("RPT,1");
    // No transmit frequency gives Duplex "off". A DCS code on each side with different codes gives
    // Cross with DTCS->DTCS. Low power, narrow bandwidth and scan off give Low, NFM and Skip "S".
    // No band is selected here, so 145.5 is still written.
    ChannelRecord b = channel(QStringLiteral("145.50000"), QString(), 53, 265);
    b[Power] = W.LowText;
    b[Bandwidth] = W.NarrowText;
    b[ScanAdd] = W.OffText;
    config.setChannel(1, a);
    config.setChannel(3, b);

    const ChannelCsvExport out = exportChannelCsv(config);
    // Channel 2 is empty and is not written, so only two channels count.
    QCOMPARE(out.channelCount, 2);
    QVERIFY(out.skipped.isEmpty());
    QCOMPARE(out.bytes,
             QByteArray(Header)
                 + "\r\n"
                   "1,\"RPT,1\",438.500000,+,5.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
                   "3,,145.500000,off,0.000000,Cross,88.5,88.5,023,NR,754,DTCS->DTCS,NFM,5.00,S,Low,,,,,\r\n");
}

void ChannelCsvExportTest::toneModes_data()
{
    QTest::addColumn<int>("txTone");
    QTest::addColumn<int>("rxTone");
    QTest::addColumn<QString>("columns"); // Tone to CrossMode
    // Tone-list indexes of the tones these cases use; the names give each tone and, for DCS codes,
    // its polarity (n or i).
    const int t885 = 10, t1000 = 14;
    const int d023n = 53, d023i = 160, d754n = 158, d754i = 265;
    // With no tone, the Tone cell is empty and the unused cells take the fill values 88.5, 023, NN
    // and Tone->Tone.
    QTest::newRow("off") << 0 << 0 << ",88.5,88.5,023,NN,023,Tone->Tone";
    QTest::newRow("Tone") << t885 << 0 << "Tone,88.5,88.5,023,NN,023,Tone->Tone";
    // The same tone on both sides is TSQL. Its tone goes in cToneFreq, while rToneFreq keeps the
    // fill value.
    QTest::newRow("TSQL") << t1000 << t1000 << "TSQL,88.5,100.0,023,NN,023,Tone->Tone";
    QTest::newRow("DTCS") << d754n << d754n << "DTCS,88.5,88.5,754,NN,023,Tone->Tone";
    // The same DCS code on both sides is DTCS even when the polarities differ. The polarity pair
    // is transmit then receive, so an inverted transmit code and a normal receive code give "RN".
    QTest::newRow("DTCS mixed polarity") << d023i << d023n << "DTCS,88.5,88.5,023,RN,023,Tone->Tone";
    // Different tones on the two sides always export as Cross, and CrossMode names each side's
    // kind.
    QTest::newRow("Tone->Tone") << t885 << t1000 << "Cross,88.5,100.0,023,NN,023,Tone->Tone";
    QTest::newRow("Tone->DTCS") << t885 << d754i << "Cross,88.5,88.5,023,NR,754,Tone->DTCS";
    QTest::newRow("DTCS->Tone") << d023i << t1000 << "Cross,88.5,100.0,023,RN,023,DTCS->Tone";
    // A side with no tone is left blank on its side of the arrow in CrossMode.
    QTest::newRow("DTCS->") << d754n << 0 << "Cross,88.5,88.5,754,NN,023,DTCS->";
    QTest::newRow("->Tone") << 0 << t885 << "Cross,88.5,88.5,023,NN,023,->Tone";
    QTest::newRow("->DTCS") << 0 << d754i << "Cross,88.5,88.5,023,NR,754,->DTCS";
    QTest::newRow("DTCS->DTCS") << d023n << d754n << "Cross,88.5,88.5,023,NN,754,DTCS->DTCS";
}

void ChannelCsvExportTest::toneModes()
{
    QFETCH(int, txTone);
    QFETCH(int, rxTone);
    QFETCH(QString, columns);
    const QStringList row
        = exportedRow(channel(QStringLiteral("438.50000"), QStringLiteral("438.50000"), txTone, rxTone));
    // Cells 5 to 11 are Tone through CrossMode.
    QCOMPARE(row.mid(5, 7).join(QLatin1Char(',')), columns);
}

void ChannelCsvExportTest::duplexAndStep_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("columns"); // Frequency, Duplex, Offset, ... TStep
    QTest::newRow("simplex") << "438.50000"
                             << "438.50000"
                             << "438.500000,,0.000000,5.00";
    QTest::newRow("plus") << "438.50000"
                          << "443.50000"
                          << "438.500000,+,5.000000,5.00";
    QTest::newRow("minus") << "145.60000"
                           << "145.00000"
                           << "145.600000,-,0.600000,5.00";
    QTest::newRow("receive only") << "438.50000"
                                  << ""
                                  << "438.500000,off,0.000000,5.00";
    // A frequency on the 6.25 kHz grid makes TStep 6.25 instead of 5.00.
    QTest::newRow("6.25 kHz receive") << "435.00625"
                                      << "435.00625"
                                      << "435.006250,,0.000000,6.25";
    // A 6.25 kHz grid on the transmit side alone is enough for the 6.25 step. Here the 0.00625
    // difference gives "+" and 0.006250.
    QTest::newRow("6.25 kHz transmit") << "435.00000"
                                       << "435.00625"
                                       << "435.000000,+,0.006250,6.25";
    // A frequency stored without trailing zeros is written in the same six-decimal form.
    QTest::newRow("as a file may hold it") << "438.5"
                                           << "438.5"
                                           << "438.500000,,0.000000,5.00";
}

void ChannelCsvExportTest::duplexAndStep()
{
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, columns);
    const QStringList row = exportedRow(channel(rx, tx, 0, 0));
    // Cells 2 to 4 are Frequency, Duplex and Offset, and cell 13 is TStep.
    QCOMPARE((row.mid(2, 3) << row.value(13)).join(QLatin1Char(',')), columns);
}

// The words set below are not words from the configuration's word set, and one frequency cannot be
// read as a number. Each such channel is left out and reported by its channel number, while the
// good channels are still written.
void ChannelCsvExportTest::channelsWithForeignWordsAreReported()
{
    RadioConfig config;
    config.setValueTexts(W);
    const QString rx = QStringLiteral("438.50000");
    config.setChannel(1, channel(rx, rx, 0, 0));
    ChannelRecord foreignPower = channel(rx, rx, 0, 0);
    foreignPower[Power] = QStringLiteral("High");
    config.setChannel(2, foreignPower);
    ChannelRecord foreignOff = channel(rx, rx, 0, 0);
    foreignOff[RxTone] = QStringLiteral("OFF");
    config.setChannel(3, foreignOff);
    ChannelRecord foreignBandwidth = channel(rx, rx, 0, 0);
    foreignBandwidth[Bandwidth] = QStringLiteral("Wide");
    config.setChannel(4, foreignBandwidth);
    ChannelRecord badFrequency = channel(QStringLiteral("438.5x"), rx, 0, 0);
    config.setChannel(5, badFrequency);
    // The only field set is the receive frequency, yet the channel is exported and the rest of its
    // line is filled in.
    ChannelRecord uncommitted; // typed, not yet given its defaults: exported with them
    uncommitted[RxFreq] = rx;
    config.setChannel(6, uncommitted);
    ChannelRecord foreignScan = channel(rx, rx, 0, 0);
    foreignScan[ScanAdd] = QStringLiteral("ON");
    config.setChannel(7, foreignScan);

    const ChannelCsvExport out = exportChannelCsv(config);
    // Only channels 1 and 6 are written.
    QCOMPARE(out.channelCount, 2);
    QStringList where;
    for (const Error &e : out.skipped) {
        QCOMPARE(e.code, ErrorCode::NotEncodable);
        where << e.where;
    }
    QCOMPARE(where, (QStringList{"channel 2", "channel 3", "channel 4", "channel 5", "channel 7"}));
    // Channel 6's line is receive-only with High power. It is the last line, since the export
    // lists channels in order.
    QVERIFY(out.bytes.endsWith("6,,438.500000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"));
}

// Two passes over every channel vary tones, grids, offsets and words with the channel number, so
// that together they reach each combination the comment names. After export and import, each
// channel must come back with all its fields except the hidden ones.
void ChannelCsvExportTest::exportThenImportGivesTheSameChannels()
{
    // Every tone on each side, paired with tones of every kind; both grids,
    // both offsets, receive-only channels, every word.
    const QString aliases[] = {"", "A", "RPT 1", "*+-./_", "ABCDEF", "9"};
    for (int pass = 0; pass < 2; ++pass) {
        RadioConfig config;
        config.setValueTexts(W);
        config.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
        for (int n = 1; n <= ChannelCount; ++n) {
            // Counts on through the second pass, so the second pass gets tones and frequencies
            // that differ from the first.
            const int i = n - 1 + pass * ChannelCount;
            const int txTone = i % ToneCodeCount;
            // Every fifth channel uses one tone for both sides (TSQL or DTCS). The others get a
            // receive tone scattered through the list by multiplying by 97.
            const int rxTone = n % 5 == 0 ? txTone : (i * 97 + 31) % ToneCodeCount;
            // Odd channels step the receive frequency by 500 units and even channels by 625, which
            // puts channels on both grids.
            const qint64 rxUnits = 41000000 + qint64(i) * (n % 2 ? 500 : 625);
            // The transmit frequency moves above, moves below or stays equal by n % 3, and every
            // seventh channel has none.
            const qint64 txUnits = rxUnits + (n % 3 == 0 ? 500000 : n % 3 == 1 ? -500000 : 0);
            ChannelRecord r
                = channel(FrequencyNormaliser::frequencyText(rxUnits),
                          n % 7 == 0 ? QString() : FrequencyNormaliser::frequencyText(txUnits), txTone, rxTone);
            r[Power] = n % 2 ? W.HighText : W.LowText;
            r[Bandwidth] = n % 4 < 2 ? W.WideText : W.NarrowText;
            r[ScanAdd] = n % 3 ? W.OnText : W.OffText;
            r[Alias] = aliases[n % std::size(aliases)];
            config.setChannel(n, r);
        }

        const ChannelCsvExport out = exportChannelCsv(config);
        QVERIFY(out.skipped.isEmpty());
        QCOMPARE(out.channelCount, ChannelCount);
        ChannelCsvPreview preview;
        // The options come from the exporting configuration, so the import checks against the same
        // band and words.
        QVERIFY(previewChannelCsv(out.bytes, channelCsvOptions(config), &preview).ok());
        QVERIFY2(preview.notes.isEmpty(), qPrintable(preview.notes.value(0).text()));

        // A fresh configuration shows that the file alone carries each channel.
        RadioConfig back;
        back.setValueTexts(W);
        QVERIFY(applyChannelCsv(preview, back).ok());
        for (int n = 1; n <= ChannelCount; ++n) {
            ChannelRecord expected = config.channel(n);
            // The file holds none of these fields, so the import gives them new-channel values:
            // TailElim on and the rest off.
            for (ChannelField hidden : {TailElim, Vox, BusyLock, VoiceMode, ShowAlias, DtmfOn, PttIdOn})
                expected[hidden] = hidden == TailElim ? W.OnText : W.OffText;
            QCOMPARE(back.channel(n), expected);
        }
    }
}

QTEST_GUILESS_MAIN(ChannelCsvExportTest)
#include "ChannelCsvExport_test.moc"
