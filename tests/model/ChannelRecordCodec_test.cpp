#include "model/ChannelRecordCodec.h"
#include "model/FrequencyCodec.h"
#include "model/HexText.h"
#include "model/OptionByte.h"
#include "model/ToneCode.h"

#include <QtTest>

namespace {

const ValueTexts W = ValueTexts::simplifiedChinese();

// A complete channel as the editor leaves it, with the given frequencies.
ChannelRecord completeChannel(const QString &rx, const QString &tx)
{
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

} // namespace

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
    void optionByte_data();
    void optionByte();
};

void ChannelRecordCodecTest::frequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("146.52500") << "146.52500" << "14652500";
    QTest::newRow("435.00625") << "435.00625" << "43500604";
    QTest::newRow("438.51250") << "438.51250" << "43851208";
    QTest::newRow("438.51875") << "438.51875" << "4385180C";
    QTest::newRow("empty") << "" << "FFFFFFFF";
}

void ChannelRecordCodecTest::frequency()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(WriteFre(text).value, field);
    const CodecResult<QString> back = decodeFrequency(field);
    QVERIFY(back.ok());
    QCOMPARE(back.value, text);
}

void ChannelRecordCodecTest::frequencyRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("half typed") << "438.5";
    QTest::newRow("odd ending") << "438.50010";
    QTest::newRow("letters") << "4a8.50000";
    QTest::newRow("no point") << "438500000";
}

void ChannelRecordCodecTest::frequencyRefused()
{
    QFETCH(QString, text);
    QVERIFY(!WriteFre(text).ok());
}

void ChannelRecordCodecTest::frequencyDecodesOddSubKilohertzByTheRule()
{
    QCOMPARE(decodeFrequency(u"43850002").value, QStringLiteral("438.50012"));
    QCOMPARE(decodeFrequency(u"43850010").value, QStringLiteral("438.500100"));
    QCOMPARE(decodeFrequency(u"FFFFFFFF").value, QString());
    QCOMPARE(decodeFrequency(u"FF123456").value, QString());
    QVERIFY(!decodeFrequency(u"4A850000").ok());
    QVERIFY(!decodeFrequency(u"4385000G").ok());
    QVERIFY(!decodeFrequency(u"438500").ok());
}

void ChannelRecordCodecTest::everyGridFrequencyRoundTrips()
{
    // 400-470 MHz on the 5 kHz and the 6.25 kHz grid, in units of 1.25 kHz.
    for (int step : {4, 5}) {
        for (int units = 400 * 800; units <= 470 * 800; units += step) {
            const QString text = QString::number(units / 800.0, 'f', 5);
            const CodecResult<QString> field = WriteFre(text);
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
    QTest::addColumn<QString>("digit");
    QTest::newRow("high wide busy off") << W.HighText << W.WideText << W.OffText << "F";
    QTest::newRow("low narrow busy on") << W.LowText << W.NarrowText << W.OnText << "2";
    QTest::newRow("high narrow busy on") << W.HighText << W.NarrowText << W.OnText << "A";
    QTest::newRow("low wide busy off") << W.LowText << W.WideText << W.OffText << "7";
    QTest::newRow("all empty") << "" << "" << "" << "F";
}

void ChannelRecordCodecTest::flagDigitA()
{
    QFETCH(QString, power);
    QFETCH(QString, bandwidth);
    QFETCH(QString, busyLock);
    QFETCH(QString, digit);
    ChannelRecord r;
    r[Power] = power;
    r[Bandwidth] = bandwidth;
    r[BusyLock] = busyLock;
    QCOMPARE(QString(writecan(r, W)), digit);
}

void ChannelRecordCodecTest::flagDigitADecodeTable()
{
    // Bit 1 carries nothing: d and d + 2 decode alike.
    for (int d = 0; d < 16; ++d) {
        ChannelRecord r;
        sendcan(d, r, W);
        QCOMPARE(r[Power], d & 8 ? W.HighText : W.LowText);
        QCOMPARE(r[Bandwidth], d & 4 ? W.WideText : W.NarrowText);
        QCOMPARE(r[BusyLock], d & 1 ? W.OffText : W.OnText);
    }
}

void ChannelRecordCodecTest::flagDigitsBAndC_data()
{
    QTest::addColumn<QStringList>("bFields"); // TailElim, ShowAlias, VoiceMode
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("cFields"); // ScanAdd, Vox, DtmfOn, PttIdOn
    QTest::addColumn<QString>("c");
    QTest::newRow("tail on, alias shown, voice off; all switches on")
        << QStringList{W.OnText, W.OnText, W.OffText} << "D" << QStringList{W.OnText, W.OnText, W.OnText, W.OnText} << "0";
    QTest::newRow("comp, tail off, alias hidden; all switches off")
        << QStringList{W.OffText, W.OffText, W.CompText} << "6" << QStringList{W.OffText, W.OffText, W.OffText, W.OffText}
        << "F";
    QTest::newRow("scrambler; scan off only")
        << QStringList{W.OffText, W.OnText, W.ScramblerText} << "8" << QStringList{W.OffText, W.OnText, W.OnText, W.OnText}
        << "8";
    QTest::newRow("empty fields") << QStringList{"", "", ""} << "3" << QStringList{"", "", "", ""} << "0";
}

void ChannelRecordCodecTest::flagDigitsBAndC()
{
    QFETCH(QStringList, bFields);
    QFETCH(QString, b);
    QFETCH(QStringList, cFields);
    QFETCH(QString, c);
    ChannelRecord r;
    r[TailElim] = bFields[0];
    r[ShowAlias] = bFields[1];
    r[VoiceMode] = bFields[2];
    r[ScanAdd] = cFields[0];
    r[Vox] = cFields[1];
    r[DtmfOn] = cFields[2];
    r[PttIdOn] = cFields[3];
    QCOMPARE(QString(flagDigitB(r, W)), b);
    QCOMPARE(QString(flagDigitC(r, W)), c);
}

void ChannelRecordCodecTest::everyFlagCombinationRoundTrips()
{
    // Decoding every digit value and encoding the result gives the digit back,
    // except where the radio's codes are redundant (bit 1 of A, voice mode 3 of B).
    for (int d = 0; d < 16; ++d) {
        ChannelRecord r;
        sendcan(d, r, W);
        QCOMPARE(writecan(r, W), hexDigit(d | 2));
        decodeFlagDigitB(d, r, W);
        QCOMPARE(flagDigitB(r, W), hexDigit((d >> 2) == 0 ? d | 12 : d));
        decodeFlagDigitC(d, r, W);
        QCOMPARE(flagDigitC(r, W), hexDigit(d));
    }
}

void ChannelRecordCodecTest::shiftDigit_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("digit");
    QTest::newRow("transmit below") << "438.50000" << "430.50000" << "2";
    QTest::newRow("equal") << "438.50000" << "438.50000" << "0";
    QTest::newRow("transmit above") << "430.50000" << "438.50000" << "1";
    QTest::newRow("transmit empty") << "438.50000" << "" << "0";
    QTest::newRow("receive empty") << "" << "438.50000" << "0";
}

void ChannelRecordCodecTest::shiftDigit()
{
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, digit);
    ChannelRecord r;
    r[RxFreq] = rx;
    r[TxFreq] = tx;
    QCOMPARE(QString(::shiftDigit(r)), digit);
}

void ChannelRecordCodecTest::recordEncoding_data()
{
    QTest::addColumn<ChannelRecord>("record");
    QTest::addColumn<QString>("digits");
    QTest::newRow("defaults") << completeChannel("438.50000", "430.50000") << "4385000043050000FF00FF00FFFFFF72";
    ChannelRecord tones = completeChannel("146.52500", "146.52500");
    tones[RxTone] = "67.0";
    tones[TxTone] = "D023N";
    tones[Power] = W.LowText;
    tones[Bandwidth] = W.NarrowText;
    tones[BusyLock] = W.OnText;
    tones[VoiceMode] = W.CompText;
    QTest::newRow("tones, low, narrow, comp") << tones << "1465250014652500" "028202C3FFFF2770";
    ChannelRecord noTx = completeChannel("438.50000", "");
    QTest::newRow("empty transmit frequency") << noTx << "43850000FFFFFFFFFF00FF00FFFFFF70";
    ChannelRecord empty;
    empty[Power] = W.HighText;
    empty[Alias] = "CH1";
    QTest::newRow("empty channel whatever it holds") << empty << QString(32, 'F');
}

void ChannelRecordCodecTest::recordEncoding()
{
    QFETCH(ChannelRecord, record);
    QFETCH(QString, digits);
    const CodecResult<QString> encoded = encodeChannelRecord(record, W);
    QVERIFY2(encoded.ok(), qPrintable(encoded.error));
    QCOMPARE(encoded.value, digits);
}

void ChannelRecordCodecTest::recordRefusesNamingTheField_data()
{
    QTest::addColumn<ChannelField>("field");
    QTest::addColumn<QString>("text");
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
    const CodecResult<QString> encoded = encodeChannelRecord(r, W);
    QVERIFY(!encoded.ok());
    QVERIFY2(encoded.error.contains(channelFieldName(field)) && encoded.error.contains(text), qPrintable(encoded.error));
}

void ChannelRecordCodecTest::recordDecoding()
{
    // Every field a decoded record holds survives a second encode and decode.
    const CodecResult<ChannelRecord> decoded = decodeChannelRecord(u"43500604FFFFFFFF6BE40281FFFF79A0", W);
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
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
    QCOMPARE(encodeChannelRecord(r, W).value, QStringLiteral("43500604FFFFFFFF6BE40281FFFF79A0"));
}

void ChannelRecordCodecTest::recordWithFirstByteFFIsEmpty()
{
    const CodecResult<ChannelRecord> decoded = decodeChannelRecord(u"FF85000043850000028202C1FFFFF000", W);
    QVERIFY(decoded.ok());
    QCOMPARE(decoded.value, ChannelRecord());
    QVERIFY(!decodeChannelRecord(u"FF85000043850000028202C1FFFFF00", W).ok());
    QVERIFY(!decodeChannelRecord(u"4385000043850000028202C1FFFFF00X", W).ok());
}

void ChannelRecordCodecTest::optionByte_data()
{
    QTest::addColumn<bool>("beep");
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("vfoMr");
    QTest::addColumn<int>("scankind");
    QTest::addColumn<QString>("byte");
    QTest::newRow("all on") << true << true << 1 << 1 << "FF";
    QTest::newRow("all off") << false << false << 0 << 0 << "B1";
    QTest::newRow("beep only") << true << false << 0 << 0 << "F1";
    QTest::newRow("save, TO") << false << true << 0 << 1 << "BB";
    QTest::newRow("VFO only") << false << false << 1 << 0 << "B5";
}

void ChannelRecordCodecTest::optionByte()
{
    QFETCH(bool, beep);
    QFETCH(bool, save);
    QFETCH(int, vfoMr);
    QFETCH(int, scankind);
    QFETCH(QString, byte);
    const OptionFlags flags{beep, save, vfoMr, scankind};
    QCOMPARE(writexuan(flags), byte);
    const CodecResult<OptionFlags> back = sendchan(byte);
    QVERIFY(back.ok());
    QVERIFY(back.value == flags);
    // The constant bits are not examined.
    QVERIFY(sendchan(hexNumber(*hexToInt(byte) & 0x4E, 2)).value == flags);
    QVERIFY(!sendchan(u"G1").ok());
    QVERIFY(!sendchan(u"B").ok());
}

QTEST_GUILESS_MAIN(ChannelRecordCodecTest)
#include "ChannelRecordCodec_test.moc"
