/*
 * Checks the channel record codec: encodeFrequency and decodeFrequency turn frequency text into a
 * 32-bit field and back, and encodeChannelRecord and decodeChannelRecord pack a ChannelRecord into
 * 16 bytes using a ValueTexts set. Records built by completeChannel go through the encoded helper,
 * and the flag digits of bytes 14 and 15 are read back with digitA, digitB, digitC and shift.
 * Decoding runs on records built by recordWithFlags or from hex. Round-trip loops cover every grid
 * frequency from 400 to 470 MHz and every flag digit value, and refusals are checked for their
 * error code, field name and detail text.
 */
#include "model/ChannelRecordCodec.h"
#include "model/FrequencyCodec.h"

#include <QtTest>

namespace {

// Field texts are matched against this set, so English words such as "High" are refused below.
const ValueTexts W = ValueTexts::simplifiedChinese();

// A complete channel as the editor leaves it, with the given frequencies.
ChannelRecord completeChannel(const QString &rx, const QString &tx)
{
    // Matches the editor's new-channel defaults except that receive and transmit may differ.
    ChannelRecord r;
    r[RxFreq] = rx;
    r[TxFreq] = tx;
    r[RxTone] = W.OffText;
    r[TxTone] = W.OffText;
    r[Power] = W.HighText;
    r[Bandwidth] = W.WideText;
    r[ScanAdd] = W.OnText;
    r[DtmfOn] = W.OffText;
    r[PttIdOn] = W.OffText;
    r[TailElim] = W.OnText;
    r[Vox] = W.OffText;
    r[BusyLock] = W.OffText;
    r[RxCode] = QStringLiteral("0");
    r[TxCode] = QStringLiteral("0");
    r[VoiceMode] = W.OffText;
    r[ShowAlias] = W.OffText;
    return r;
}

QByteArray encoded(const ChannelRecord &r)
{
    // A refused record becomes an empty array, so the digit helpers only suit records that encode.
    const CodecResult<QByteArray> bytes = encodeChannelRecord(r, W);
    return bytes ? bytes.value : QByteArray();
}

// The flag digits: A and B are the high and low digit of byte 14, C and the
// shift digit those of byte 15.
int digitA(const QByteArray &record) { return uchar(record.at(14)) >> 4; }
int digitB(const QByteArray &record) { return uchar(record.at(14)) & 0xF; }
int digitC(const QByteArray &record) { return uchar(record.at(15)) >> 4; }
int shift(const QByteArray &record) { return uchar(record.at(15)) & 0xF; }

// A record of 438.50000 MHz without tones, with the given flag bytes.
QByteArray recordWithFlags(int byte14, int byte15)
{
    // Fourteen fixed bytes plus the two flag bytes make the 16 a record needs; the first eight
    // hold 438.50000 twice in the digit-for-digit form the frequency rows show.
    return QByteArray::fromHex("4385000043850000FF00FF00FFFF") + char(byte14) + char(byte15);
}

} // namespace

// Lets QTest::addColumn and QFETCH carry ChannelRecord and ChannelField values.
Q_DECLARE_METATYPE(ChannelRecord)
Q_DECLARE_METATYPE(ChannelField)

class ChannelRecordCodecTest : public QObject {
    Q_OBJECT
private slots:
    void frequency_data();
    void frequency();
    void frequencyRefused_data();
    void frequencyRefused();
    void frequencyDecodesOddSubKilohertzByTheRule();
    void everyGridFrequencyRoundTrips();
    void flagDigitA_data();
    void flagDigitA();
    void flagDigitADecodeTable();
    void flagDigitsBAndC_data();
    void flagDigitsBAndC();
    void everyFlagCombinationRoundTrips();
    void shiftDigit_data();
    void shiftDigit();
    void recordEncoding_data();
    void recordEncoding();
    void recordRefusesNamingTheField_data();
    void recordRefusesNamingTheField();
    void recordDecoding();
    void recordWithFirstByteFFIsEmpty();
    void recordRefusesFrequencyThatIsNotDecimal();
};

void ChannelRecordCodecTest::frequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("field");
    // Frequency digits appear as hex digits, 146.52500 as 0x14652500, except that last decimals
    // 25, 50 and 75 are written 04, 08 and 0C.
    QTest::newRow("146.52500") << "146.52500" << 0x14652500u;
    QTest::newRow("435.00625") << "435.00625" << 0x43500604u;
    QTest::newRow("438.51250") << "438.51250" << 0x43851208u;
    QTest::newRow("438.51875") << "438.51875" << 0x4385180Cu;
    // Empty text and the all-FF field stand for each other in both directions.
    QTest::newRow("empty") << "" << 0xFFFFFFFFu;
}

void ChannelRecordCodecTest::frequency()
{
    QFETCH(QString, text);
    QFETCH(uint, field);
    QCOMPARE(uint(encodeFrequency(text).value), field);
    const CodecResult<QString> back = decodeFrequency(field);
    QVERIFY(back.ok());
    QCOMPARE(back.value, text);
}

void ChannelRecordCodecTest::frequencyRefused_data()
{
    QTest::addColumn<QString>("text");
    // Encoding wants exactly five decimals on the grid: "438.5" is too short and 438.50010 is off
    // the grid.
    QTest::newRow("half typed") << "438.5";
    QTest::newRow("odd ending") << "438.50010";
    QTest::newRow("letters") << "4a8.50000";
    QTest::newRow("no point") << "438500000";
}

void ChannelRecordCodecTest::frequencyRefused()
{
    QFETCH(QString, text);
    QVERIFY(!encodeFrequency(text).ok());
}

void ChannelRecordCodecTest::frequencyDecodesOddSubKilohertzByTheRule()
{
    // Decoding takes endings the encoder never writes: 02 gives 438.50012 and 10 gives six
    // decimals, 438.500100.
    QCOMPARE(decodeFrequency(0x43850002).value, QStringLiteral("438.50012"));
    QCOMPARE(decodeFrequency(0x43850010).value, QStringLiteral("438.500100"));
    QCOMPARE(decodeFrequency(0xFFFFFFFF).value, QString());
    // A leading FF byte marks the field empty whatever follows it.
    QCOMPARE(decodeFrequency(0xFF123456).value, QString());
    // A non-decimal digit elsewhere, and a lone leading F, make decoding fail.
    QVERIFY(!decodeFrequency(0x4A850000).ok());
    QVERIFY(!decodeFrequency(0x4385F000).ok());
    QVERIFY(!decodeFrequency(0xF4385000).ok());
}

void ChannelRecordCodecTest::everyGridFrequencyRoundTrips()
{
    // 400-470 MHz on the 5 kHz and the 6.25 kHz grid, in units of 1.25 kHz.
    for (int step : {4, 5}) {
        // 800 units of 1.25 kHz make 1 MHz, so step 4 walks 5 kHz and step 5 walks 6.25 kHz;
        // 320000 to 376000 units give 14001 and 11201 values.
        for (int units = 400 * 800; units <= 470 * 800; units += step) {
            // Five decimals is the only form encodeFrequency takes; 320005 units give 400.00625.
            const QString text = QString::number(units / 800.0, 'f', 5);
            const CodecResult<quint32> field = encodeFrequency(text);
            QVERIFY2(field.ok(), qPrintable(text));
            QCOMPARE(decodeFrequency(field.value).value, text);
        }
    }
}

void ChannelRecordCodecTest::flagDigitA_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("bandwidth");
    QTest::addColumn<QString>("busyLock");
    QTest::addColumn<int>("digit");
    // The rows read bit 8 as high power, bit 4 as wide and bit 1 as busy lock off, with bit 2 set
    // in every encoding.
    QTest::newRow("high wide busy off") << W.HighText << W.WideText << W.OffText << 0xF;
    QTest::newRow("low narrow busy on") << W.LowText << W.NarrowText << W.OnText << 0x2;
    QTest::newRow("high narrow busy on") << W.HighText << W.NarrowText << W.OnText << 0xA;
    QTest::newRow("low wide busy off") << W.LowText << W.WideText << W.OffText << 0x7;
    // Empty fields are encoded, not refused.
    QTest::newRow("all empty") << "" << "" << "" << 0xF;
    QTest::newRow("power alone empty") << "" << W.NarrowText << W.OnText << 0x2;
}

void ChannelRecordCodecTest::flagDigitA()
{
    QFETCH(QString, power);
    QFETCH(QString, bandwidth);
    QFETCH(QString, busyLock);
    QFETCH(int, digit);
    ChannelRecord r = completeChannel("438.50000", "438.50000");
    r[Power] = power;
    r[Bandwidth] = bandwidth;
    r[BusyLock] = busyLock;
    QCOMPARE(digitA(encoded(r)), digit);
}

void ChannelRecordCodecTest::flagDigitADecodeTable()
{
    // Bit 1 carries nothing: d and d + 2 decode alike.
    for (int d = 0; d < 16; ++d) {
        const ChannelRecord r = decodeChannelRecord(recordWithFlags(d << 4, 0), W).value;
        // Decoding maps bit 8 to power, bit 4 to bandwidth and bit 1 to busy lock, a clear bit 1
        // meaning busy lock on.
        QCOMPARE(r[Power], d & 8 ? W.HighText : W.LowText);
        QCOMPARE(r[Bandwidth], d & 4 ? W.WideText : W.NarrowText);
        QCOMPARE(r[BusyLock], d & 1 ? W.OffText : W.OnText);
    }
}

void ChannelRecordCodecTest::flagDigitsBAndC_data()
{
    QTest::addColumn<QStringList>("bFields"); // TailElim, ShowAlias, VoiceMode
    QTest::addColumn<int>("b");
    QTest::addColumn<QStringList>("cFields"); // ScanAdd, Vox, DtmfOn, PttIdOn
    QTest::addColumn<int>("c");
    // Switch digit C is inverted: all switches on give 0, all off give F, and scan off alone sets
    // 8.
    QTest::newRow("tail on, alias shown, voice off; all switches on")
        << QStringList{W.OnText, W.OnText, W.OffText} << 0xD << QStringList{W.OnText, W.OnText, W.OnText, W.OnText} << 0x0;
    QTest::newRow("comp, tail off, alias hidden; all switches off")
        << QStringList{W.OffText, W.OffText, W.CompText} << 0x6 << QStringList{W.OffText, W.OffText, W.OffText, W.OffText}
        << 0xF;
    QTest::newRow("scrambler; scan off only")
        << QStringList{W.OffText, W.OnText, W.ScramblerText} << 0x8 << QStringList{W.OffText, W.OnText, W.OnText, W.OnText}
        << 0x8;
    // Empty fields encode rather than fail, B becoming 3 and C 0.
    QTest::newRow("empty fields") << QStringList{"", "", ""} << 0x3 << QStringList{"", "", "", ""} << 0x0;
}

void ChannelRecordCodecTest::flagDigitsBAndC()
{
    QFETCH(QStringList, bFields);
    QFETCH(int, b);
    QFETCH(QStringList, cFields);
    QFETCH(int, c);
    ChannelRecord r = completeChannel("438.50000", "438.50000");
    r[TailElim] = bFields[0];
    r[ShowAlias] = bFields[1];
    r[VoiceMode] = bFields[2];
    r[ScanAdd] = cFields[0];
    r[Vox] = cFields[1];
    r[DtmfOn] = cFields[2];
    r[PttIdOn] = cFields[3];
    const QByteArray bytes = encoded(r);
    QCOMPARE(digitB(bytes), b);
    QCOMPARE(digitC(bytes), c);
}

void ChannelRecordCodecTest::everyFlagCombinationRoundTrips()
{
    // Decoding every digit value and encoding the result gives the digit back,
    // except where the radio's codes are redundant (bit 1 of A, voice mode 3 of B).
    for (int d = 0; d < 16; ++d) {
        // One value fills A, B and C at once: byte 14 carries it in both halves and byte 15 in its
        // high half, with shift 0.
        const QByteArray again = encoded(decodeChannelRecord(recordWithFlags(d << 4 | d, d << 4), W).value);
        // Bit 2 of A comes back set, so 5 returns as 7.
        QCOMPARE(digitA(again), d | 2);
        // B values 0 to 3 return with 12 added, 2 as 14, because their top two bits decode like 3;
        // values from 4 up return unchanged.
        QCOMPARE(digitB(again), (d >> 2) == 0 ? d | 12 : d);
        QCOMPARE(digitC(again), d);
    }
}

void ChannelRecordCodecTest::shiftDigit_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<int>("digit");
    // The shift digit compares transmit with receive: 2 when below, 1 when above, 0 when equal or
    // when transmit is empty.
    QTest::newRow("transmit below") << "438.50000" << "430.50000" << 2;
    QTest::newRow("equal") << "438.50000" << "438.50000" << 0;
    QTest::newRow("transmit above") << "430.50000" << "438.50000" << 1;
    QTest::newRow("transmit empty") << "438.50000" << "" << 0;
}

void ChannelRecordCodecTest::shiftDigit()
{
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(int, digit);
    QCOMPARE(shift(encoded(completeChannel(rx, tx))), digit);
}

void ChannelRecordCodecTest::recordEncoding_data()
{
    QTest::addColumn<ChannelRecord>("record");
    QTest::addColumn<QByteArray>("bytes");
    // The last byte 72 holds switch digit 7 and shift 2 for the lower transmit frequency.
    QTest::newRow("defaults") << completeChannel("438.50000", "430.50000")
                              << QByteArray::fromHex("4385000043050000FF00FF00FFFFFF72");
    ChannelRecord tones = completeChannel("146.52500", "146.52500");
    tones[RxTone] = "67.0";
    tones[TxTone] = "D023N";
    tones[Power] = W.LowText;
    tones[Bandwidth] = W.NarrowText;
    tones[BusyLock] = W.OnText;
    tones[VoiceMode] = W.CompText;
    QTest::newRow("tones, low, narrow, comp") << tones << QByteArray::fromHex("1465250014652500" "028202C3FFFF2770");
    ChannelRecord noTx = completeChannel("438.50000", "");
    // An empty transmit frequency writes four FF bytes and shift 0.
    QTest::newRow("empty transmit frequency") << noTx << QByteArray::fromHex("43850000FFFFFFFFFF00FF00FFFFFF70");
    ChannelRecord empty;
    empty[Power] = W.HighText;
    empty[Alias] = "CH1";
    // Without a receive frequency the record encodes as sixteen FF bytes, and its power and alias
    // leave no trace.
    QTest::newRow("empty channel whatever it holds") << empty << QByteArray(16, char(0xFF));
}

void ChannelRecordCodecTest::recordEncoding()
{
    QFETCH(ChannelRecord, record);
    QFETCH(QByteArray, bytes);
    const CodecResult<QByteArray> encoded = encodeChannelRecord(record, W);
    QVERIFY2(encoded.ok(), qPrintable(encoded.error.text()));
    QCOMPARE(encoded.value, bytes);
}

void ChannelRecordCodecTest::recordRefusesNamingTheField_data()
{
    QTest::addColumn<ChannelField>("field");
    QTest::addColumn<QString>("text");
    // Each text is neither a word of this set, an entry of the tone list nor a normalised
    // frequency.
    QTest::newRow("English off word as tone") << RxTone << "OFF";
    QTest::newRow("unknown transmit tone") << TxTone << "68.0";
    QTest::newRow("half-typed frequency") << TxFreq << "438.5";
    QTest::newRow("English power word") << Power << "High";
    QTest::newRow("English voice word") << VoiceMode << "Comp";
}

void ChannelRecordCodecTest::recordRefusesNamingTheField()
{
    QFETCH(ChannelField, field);
    QFETCH(QString, text);
    ChannelRecord r = completeChannel("438.50000", "438.50000");
    r[field] = text;
    const CodecResult<QByteArray> encoded = encodeChannelRecord(r, W);
    QVERIFY(!encoded.ok());
    // A refusal reports NotEncodable, the field's name as where and the refused text inside the
    // detail.
    QCOMPARE(encoded.error.code, ErrorCode::NotEncodable);
    QCOMPARE(encoded.error.where, channelFieldName(field));
    QVERIFY2(encoded.error.detail.contains(text), qPrintable(encoded.error.text()));
}

void ChannelRecordCodecTest::recordDecoding()
{
    // Every field a decoded record holds survives a second encode and decode.
    const QByteArray bytes = QByteArray::fromHex("43500604FFFFFFFF6BE40281FFFF79A0");
    const CodecResult<ChannelRecord> decoded = decodeChannelRecord(bytes, W);
    QVERIFY2(decoded.ok(), qPrintable(decoded.error.text()));
    const ChannelRecord &r = decoded.value;
    QCOMPARE(r[RxFreq], QStringLiteral("435.00625"));
    QCOMPARE(r[TxFreq], QString());
    QCOMPARE(r[RxTone], QStringLiteral("D754I"));
    QCOMPARE(r[RxCode], QStringLiteral("265"));
    QCOMPARE(r[TxTone], QStringLiteral("67.0"));
    QCOMPARE(r[TxCode], QStringLiteral("2"));
    QCOMPARE(r[Power], W.LowText);
    QCOMPARE(r[Bandwidth], W.WideText);
    QCOMPARE(r[BusyLock], W.OffText);
    QCOMPARE(r[TailElim], W.OnText);
    QCOMPARE(r[ShowAlias], W.OnText);
    QCOMPARE(r[VoiceMode], W.ScramblerText);
    QCOMPARE(r[ScanAdd], W.OffText);
    QCOMPARE(r[Vox], W.OnText);
    QCOMPARE(r[DtmfOn], W.OffText);
    QCOMPARE(r[PttIdOn], W.OnText);
    QVERIFY(r[Alias].isEmpty());
    // Re-encoding gives back all 16 bytes, so no decoded field is lost.
    QCOMPARE(encoded(r), bytes);
}

void ChannelRecordCodecTest::recordWithFirstByteFFIsEmpty()
{
    // Only the first byte is FF and the rest holds a full record, yet decoding gives an empty
    // record.
    const QByteArray bytes = QByteArray::fromHex("FF85000043850000028202C1FFFFF000");
    const CodecResult<ChannelRecord> decoded = decodeChannelRecord(bytes, W);
    QVERIFY(decoded.ok());
    QCOMPARE(decoded.value, ChannelRecord());
    // A record must be exactly 16 bytes; 15 or 17 are refused.
    QVERIFY(!decodeChannelRecord(bytes.left(15), W).ok());
    QVERIFY(!decodeChannelRecord(bytes + char(0), W).ok());
}

void ChannelRecordCodecTest::recordRefusesFrequencyThatIsNotDecimal()
{
    const CodecResult<ChannelRecord> rx = decodeChannelRecord(QByteArray::fromHex("4A85000043850000028202C1FFFFF000"), W);
    QVERIFY(!rx.ok());
    QCOMPARE(rx.error.code, ErrorCode::NotDecodable);
    // The error text is where, a colon, then the detail quoting the raw field in hex.
    QCOMPARE(rx.error.text(), QStringLiteral("RxFreq: frequency field \"4A850000\" is not decimal"));
    const CodecResult<ChannelRecord> tx = decodeChannelRecord(QByteArray::fromHex("438500004385D000028202C1FFFFF000"), W);
    QVERIFY(!tx.ok());
    // A non-decimal digit in bytes 4 to 7 is reported against TxFreq.
    QCOMPARE(tx.error.where, QStringLiteral("TxFreq"));
}

// Runs the slots without a GUI application; the moc include supplies the Q_OBJECT code for this
// file's class.
QTEST_GUILESS_MAIN(ChannelRecordCodecTest)
#include "ChannelRecordCodec_test.moc"
