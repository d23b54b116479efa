#include "model/ToneCode.h"
#include "model/ToneCodec.h"
#include "model/ValueTexts.h"

#include <QtTest>

namespace {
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
    void decodeRefusesNonHex();
    void everyToneRoundTrips();
};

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

void ToneCodecTest::codeLookups_data()
{
    QTest::addColumn<bool>("dcs");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("code");
    QTest::newRow("ctc 63") << false << 63 << "01";
    QTest::newRow("ctc 67") << false << 67 << "02";
    QTest::newRow("ctc 100") << false << 100 << "0E";
    QTest::newRow("ctc 254") << false << 254 << "33";
    QTest::newRow("ctc 68 none") << false << 68 << "";
    QTest::newRow("dcs 17") << true << 17 << "01";
    QTest::newRow("dcs 645") << true << 645 << "60";
    QTest::newRow("dcs 754") << true << 754 << "6B";
    QTest::newRow("dcs 18 none") << true << 18 << "";
}

void ToneCodecTest::codeLookups()
{
    QFETCH(bool, dcs);
    QFETCH(int, number);
    QFETCH(QString, code);
    QCOMPARE(dcs ? CAL_dcs(number) : CAL_ctc(number), code);
}

void ToneCodecTest::encode_data()
{
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("receive");
    QTest::addColumn<QString>("transmit");
    QTest::newRow("63.0") << "63.0" << "0182" << "0181";
    QTest::newRow("67.0") << "67.0" << "0282" << "0281";
    QTest::newRow("97.4 four characters") << "97.4" << "0D82" << "0D81";
    QTest::newRow("100.0 five characters") << "100.0" << "0E82" << "0E81";
    QTest::newRow("254.1") << "254.1" << "3382" << "3381";
    QTest::newRow("D017N") << "D017N" << "01C4" << "01C3";
    QTest::newRow("D023N") << "D023N" << "02C4" << "02C3";
    QTest::newRow("D645N") << "D645N" << "60C4" << "60C3";
    QTest::newRow("D754N") << "D754N" << "6BC4" << "6BC3";
    QTest::newRow("D017I") << "D017I" << "01E4" << "01E3";
    QTest::newRow("D754I") << "D754I" << "6BE4" << "6BE3";
    QTest::newRow("off word") << Off << "FF00" << "FF00";
    QTest::newRow("empty") << "" << "FF00" << "FF00";
    QTest::newRow("spaces only") << "   " << "FF00" << "FF00";
    QTest::newRow("surrounded by spaces") << " 67.0 " << "0282" << "0281";
}

void ToneCodecTest::encode()
{
    QFETCH(QString, tone);
    QFETCH(QString, receive);
    QFETCH(QString, transmit);
    const CodecResult<QString> rx = writeRxcode(tone, Off);
    const CodecResult<QString> tx = writeTxcode(tone, Off);
    QVERIFY2(rx.ok(), qPrintable(rx.error));
    QVERIFY2(tx.ok(), qPrintable(tx.error));
    QCOMPARE(rx.value, receive);
    QCOMPARE(tx.value, transmit);
}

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
    for (const CodecResult<QString> &r : {writeRxcode(tone, Off), writeTxcode(tone, Off)}) {
        QVERIFY(!r.ok());
        QVERIFY2(r.error.contains(tone), qPrintable(r.error));
    }
}

void ToneCodecTest::decode_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("code");
    QTest::newRow("FF00 off") << "FF00" << Off << "0";
    QTest::newRow("0000 off") << "0000" << Off << "0";
    QTest::newRow("type 8 code 0 is entry 0") << "0080" << Off << "0";
    QTest::newRow("67.0 low digit 1") << "0281" << "67.0" << "2";
    QTest::newRow("67.0 low digit 2") << "0282" << "67.0" << "2";
    QTest::newRow("67.0 low digit F") << "028F" << "67.0" << "2";
    QTest::newRow("254.1") << "3382" << "254.1" << "51";
    QTest::newRow("CTCSS code past its table") << "3482" << "D017N" << "52";
    QTest::newRow("D023N") << "02C3" << "D023N" << "53";
    QTest::newRow("D266I") << "33E4" << "D266I" << "209";
    QTest::newRow("D754I") << "6BE4" << "D754I" << "265";
    QTest::newRow("past the list") << "6CE4" << "" << "0";
    QTest::newRow("far past the list") << "FFE4" << "" << "0";
    QTest::newRow("lower-case digits") << "6be4" << "D754I" << "265";
    QTest::newRow("unknown type keeps the tone") << "0242" << "kept" << "0";
}

void ToneCodecTest::decode()
{
    QFETCH(QString, field);
    QFETCH(QString, tone);
    QFETCH(QString, code);
    for (ChannelField toneField : {RxTone, TxTone}) {
        const ChannelField codeField = toneField == RxTone ? RxCode : TxCode;
        ChannelRecord record;
        record[toneField] = QStringLiteral("kept");
        record[codeField] = QStringLiteral("7");
        QVERIFY(sendCTC(record, toneField, field, Off).ok());
        QCOMPARE(record[toneField], tone);
        QCOMPARE(record[codeField], code);
        // The other column is untouched.
        QVERIFY(record[toneField == RxTone ? TxTone : RxTone].isEmpty());
    }
}

void ToneCodecTest::decodeRefusesNonHex()
{
    for (const QString &field : {QStringLiteral("0G82"), QStringLiteral("02X2"), QStringLiteral("028"),
                                 QStringLiteral("02822"), QString()}) {
        ChannelRecord record;
        QVERIFY(!sendCTC(record, RxTone, field, Off).ok());
        QCOMPARE(record, ChannelRecord());
    }
}

void ToneCodecTest::everyToneRoundTrips()
{
    const QStringList tones = toneCodeList(Off);
    for (int p = 0; p < ToneCodeCount; ++p) {
        const CodecResult<QString> rx = writeRxcode(tones[p], Off);
        const CodecResult<QString> tx = writeTxcode(tones[p], Off);
        QVERIFY2(rx.ok() && tx.ok(), qPrintable(tones[p]));
        ChannelRecord record;
        sendCTC(record, RxTone, rx.value, Off);
        sendCTC(record, TxTone, tx.value, Off);
        QCOMPARE(record[RxTone], tones[p]);
        QCOMPARE(record[TxTone], tones[p]);
        QCOMPARE(record[RxCode], QString::number(p));
        QCOMPARE(record[TxCode], QString::number(p));
    }
}

QTEST_GUILESS_MAIN(ToneCodecTest)
#include "ToneCodec_test.moc"
