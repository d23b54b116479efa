/*
 * Tests the tone codec. It covers the 266-entry tone list (off, then CTCSS tones, then normal and
 * inverted DCS codes), the lookup from a tone number to its code byte, the encoding of tone text
 * into a 16-bit receive or transmit value, and the decoding of such a value into a record.
 * Decoding writes the tone text and its list position into the matching tone and code columns of
 * one direction and leaves the other direction alone. Exhaustive loops decode every 16-bit value
 * and round-trip every list entry.
 */
#include "model/ToneCode.h"
#include "model/ToneCodec.h"
#include "model/ValueTexts.h"

#include <QtTest>

namespace {
// The simplified Chinese off word, which is list entry 0 and also the text that decoding writes
// for an off value.
const QString Off = ValueTexts::simplifiedChinese().OffText;
}

class ToneCodecTest : public QObject {
    Q_OBJECT
private slots:
    void toneListLandmarks_data();
    void toneListLandmarks();
    void codeLookups_data();
    void codeLookups();
    void encode_data();
    void encode();
    void encodeRefusesTextsOutsideTheList_data();
    void encodeRefusesTextsOutsideTheList();
    void decode_data();
    void decode();
    void everyFieldDecodesInsideTheList();
    void everyToneRoundTrips();
};

// The landmarks sit at each section boundary: 0 is off, 1 to 51 are CTCSS, 52 to 158 are normal
// DCS and 159 to 265 are inverted DCS. That makes 1 + 51 + 107 + 107 = 266 entries.
void ToneCodecTest::toneListLandmarks_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("off") << 0 << Off;
    QTest::newRow("first CTCSS") << 1 << "63.0";
    QTest::newRow("67.0") << 2 << "67.0";
    QTest::newRow("100.0") << 14 << "100.0";
    QTest::newRow("last CTCSS") << 51 << "254.1";
    QTest::newRow("first DCS N") << 52 << "D017N";
    QTest::newRow("D023N") << 53 << "D023N";
    QTest::newRow("last DCS N") << 158 << "D754N";
    QTest::newRow("first DCS I") << 159 << "D017I";
    QTest::newRow("D266I") << 209 << "D266I";
    QTest::newRow("last DCS I") << 265 << "D754I";
}

// Each landmark is checked three ways: in the list, from position to text, and from text back to
// position.
void ToneCodecTest::toneListLandmarks()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    const QStringList list = toneCodeList(Off);
    QCOMPARE(list.size(), ToneCodeCount);
    QCOMPARE(list.at(position), text);
    QCOMPARE(toneCodeText(position, Off), text);
    QCOMPARE(toneCodePosition(text, Off), position);
}

// Code bytes count from 1 for each table's first entry, and a number missing from the table gives
// 0. For CTCSS the byte equals the list position, so 100.0 is position 14 and byte 0x0E.
void ToneCodecTest::codeLookups_data()
{
    QTest::addColumn<bool>("dcs");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("code");
    QTest::newRow("ctc 63") << false << 63 << 0x01;
    QTest::newRow("ctc 67") << false << 67 << 0x02;
    QTest::newRow("ctc 100") << false << 100 << 0x0E;
    QTest::newRow("ctc 254") << false << 254 << 0x33;
    QTest::newRow("ctc 68 none") << false << 68 << 0;
    QTest::newRow("dcs 17") << true << 17 << 0x01;
    QTest::newRow("dcs 645") << true << 645 << 0x60;
    QTest::newRow("dcs 754") << true << 754 << 0x6B;
    QTest::newRow("dcs 18 none") << true << 18 << 0;
}

void ToneCodecTest::codeLookups()
{
    QFETCH(bool, dcs);
    QFETCH(int, number);
    QFETCH(int, code);
    QCOMPARE(dcs ? dcsCodeByte(number) : ctcssCodeByte(number), code);
}

// Each tone has distinct receive and transmit values. Off, empty and blank texts all give the same
// off value in both directions, and spaces around a tone are ignored.
void ToneCodecTest::encode_data()
{
    QTest::addColumn<QString>("tone");
    QTest::addColumn<uint>("receive");
    QTest::addColumn<uint>("transmit");
    QTest::newRow("63.0") << "63.0" << 0x0182u << 0x0181u;
    QTest::newRow("67.0") << "67.0" << 0x0282u << 0x0281u;
    QTest::newRow("97.4 four characters") << "97.4" << 0x0D82u << 0x0D81u;
    QTest::newRow("100.0 five characters") << "100.0" << 0x0E82u << 0x0E81u;
    QTest::newRow("254.1") << "254.1" << 0x3382u << 0x3381u;
    QTest::newRow("D017N") << "D017N" << 0x01C4u << 0x01C3u;
    QTest::newRow("D023N") << "D023N" << 0x02C4u << 0x02C3u;
    QTest::newRow("D645N") << "D645N" << 0x60C4u << 0x60C3u;
    QTest::newRow("D754N") << "D754N" << 0x6BC4u << 0x6BC3u;
    QTest::newRow("D017I") << "D017I" << 0x01E4u << 0x01E3u;
    QTest::newRow("D754I") << "D754I" << 0x6BE4u << 0x6BE3u;
    QTest::newRow("off word") << Off << 0xFF00u << 0xFF00u;
    QTest::newRow("empty") << "" << 0xFF00u << 0xFF00u;
    QTest::newRow("spaces only") << "   " << 0xFF00u << 0xFF00u;
    QTest::newRow("surrounded by spaces") << " 67.0 " << 0x0282u << 0x0281u;
}

void ToneCodecTest::encode()
{
    QFETCH(QString, tone);
    QFETCH(uint, receive);
    QFETCH(uint, transmit);
    const CodecResult<quint16> rx = encodeRxTone(tone, Off);
    const CodecResult<quint16> tx = encodeTxTone(tone, Off);
    QVERIFY2(rx.ok(), qPrintable(rx.error.text()));
    QVERIFY2(tx.ok(), qPrintable(tx.error.text()));
    QCOMPARE(uint(rx.value), receive);
    QCOMPARE(uint(tx.value), transmit);
}

// Only exact list texts encode. The error for each refused text in either direction names that
// text.
void ToneCodecTest::encodeRefusesTextsOutsideTheList_data()
{
    QTest::addColumn<QString>("tone");
    QTest::newRow("another language's off word") << "OFF";
    QTest::newRow("tone not in the table") << "68.0";
    QTest::newRow("DCS code not in the table") << "D018N";
    QTest::newRow("not a number") << "abc";
    QTest::newRow("tone without decimal") << "67";
}

void ToneCodecTest::encodeRefusesTextsOutsideTheList()
{
    QFETCH(QString, tone);
    for (const CodecResult<quint16> &r : {encodeRxTone(tone, Off), encodeTxTone(tone, Off)}) {
        QVERIFY(!r.ok());
        QVERIFY2(r.error.text().contains(tone), qPrintable(r.error.text()));
    }
}

// Decoding tolerates odd values. Rows vary the low digit under one tone, take a CTCSS code past
// its table onto the first DCS entry (position 52), give empty text with code 0 past the list, and
// for an unknown type keep the old tone text but reset the code to 0.
void ToneCodecTest::decode_data()
{
    QTest::addColumn<uint>("field");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("code");
    QTest::newRow("FF00 off") << 0xFF00u << Off << "0";
    QTest::newRow("0000 off") << 0x0000u << Off << "0";
    QTest::newRow("type 8 code 0 is entry 0") << 0x0080u << Off << "0";
    QTest::newRow("67.0 low digit 1") << 0x0281u << "67.0" << "2";
    QTest::newRow("67.0 low digit 2") << 0x0282u << "67.0" << "2";
    QTest::newRow("67.0 low digit F") << 0x028Fu << "67.0" << "2";
    QTest::newRow("254.1") << 0x3382u << "254.1" << "51";
    QTest::newRow("CTCSS code past its table") << 0x3482u << "D017N" << "52";
    QTest::newRow("D023N") << 0x02C3u << "D023N" << "53";
    QTest::newRow("D266I") << 0x33E4u << "D266I" << "209";
    QTest::newRow("D754I") << 0x6BE4u << "D754I" << "265";
    QTest::newRow("past the list") << 0x6CE4u << "" << "0";
    QTest::newRow("far past the list") << 0xFFE4u << "" << "0";
    QTest::newRow("unknown type keeps the tone") << 0x0242u << "kept" << "0";
}

// Each row is decoded once as a receive and once as a transmit value. The pre-filled "kept" and
// "7" show which columns decoding overwrites.
void ToneCodecTest::decode()
{
    QFETCH(uint, field);
    QFETCH(QString, tone);
    QFETCH(QString, code);
    for (ChannelField toneField : {RxTone, TxTone}) {
        const ChannelField codeField = toneField == RxTone ? RxCode : TxCode;
        ChannelRecord record;
        record[toneField] = QStringLiteral("kept");
        record[codeField] = QStringLiteral("7");
        decodeTone(quint16(field), toneField, record, Off);
        QCOMPARE(record[toneField], tone);
        QCOMPARE(record[codeField], code);
        // The other column is untouched.
        QVERIFY(record[toneField == RxTone ? TxTone : RxTone].isEmpty());
    }
}

void ToneCodecTest::everyFieldDecodesInsideTheList()
{
    // Radio memory is untrusted: no field value reads past the tone list.
    const QStringList tones = toneCodeList(Off);
    // All 65536 values are decoded. The code must be a valid position, and the text must be empty
    // or the entry at that position.
    for (uint field = 0; field <= 0xFFFF; ++field) {
        ChannelRecord record;
        decodeTone(quint16(field), RxTone, record, Off);
        const int position = record[RxCode].toInt();
        QVERIFY(position >= 0 && position < ToneCodeCount);
        QVERIFY(record[RxTone].isEmpty() || record[RxTone] == tones[position]);
    }
}

// Every entry must encode in both directions and decode to the same text with its position as
// code, so the list, the encoder and the decoder agree.
void ToneCodecTest::everyToneRoundTrips()
{
    const QStringList tones = toneCodeList(Off);
    for (int p = 0; p < ToneCodeCount; ++p) {
        const CodecResult<quint16> rx = encodeRxTone(tones[p], Off);
        const CodecResult<quint16> tx = encodeTxTone(tones[p], Off);
        QVERIFY2(rx.ok() && tx.ok(), qPrintable(tones[p]));
        ChannelRecord record;
        decodeTone(rx.value, RxTone, record, Off);
        decodeTone(tx.value, TxTone, record, Off);
        QCOMPARE(record[RxTone], tones[p]);
        QCOMPARE(record[TxTone], tones[p]);
        QCOMPARE(record[RxCode], QString::number(p));
        QCOMPARE(record[TxCode], QString::number(p));
    }
}

QTEST_GUILESS_MAIN(ToneCodecTest)
#include "ToneCodec_test.moc"
