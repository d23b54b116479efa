#include "model/ChannelRecordCodec.h"
#include "model/DtmfCodec.h"
#include "model/FrequencyCodec.h"
#include "model/HexText.h"
#include "model/OptionByte.h"
#include "model/TextCodec.h"
#include "model/ToneCodec.h"

#include <QRandomGenerator>
#include <QtTest>

class TextCodecsTest : public QObject {
    Q_OBJECT
private slots:
    void aliasEncoding_data();
    void aliasEncoding();
    void aliasDecoding_data();
    void aliasDecoding();
    void aliasRefusals();
    void everyAliasCharacterRoundTrips();
    void dtmfField_data();
    void dtmfField();
    void dtmfDecoding_data();
    void dtmfDecoding();
    void dtmfRefusals_data();
    void dtmfRefusals();
    void everyDtmfDigitAndLengthRoundTrips();
    void hexText();
    void decodersSurviveRandomInput();
};

void TextCodecsTest::aliasEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::newRow("CH1") << "CH1" << "1217010F0F0F";
    QTest::newRow("A-Z") << "A-Z" << "100A290F0F0F";
    QTest::newRow("empty") << "" << "0F0F0F0F0F0F";
    QTest::newRow("lower case has no code") << "abc" << "0F0F0F0F0F0F";
    QTest::newRow("six characters") << "*+_/. " << "2A0B0C0D0E0F";
    QTest::newRow("uncoded characters skipped") << "A!B" << "10110F0F0F0F";
}

void TextCodecsTest::aliasEncoding()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QCOMPARE(StrToHEX(text), digits);
    QCOMPARE(textField(text).value, digits);
}

void TextCodecsTest::aliasDecoding_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("text");
    QTest::newRow("spaces") << "0F0F0F0F0F0F" << "      ";
    QTest::newRow("all FF is empty") << "FFFFFFFFFFFF" << "";
    QTest::newRow("FF byte dropped") << "10FF110F0F0F" << "AB   ";
    QTest::newRow("only six bytes looked at") << "1217010F0F0FFFFF" << "CH1   ";
    QTest::newRow("lower-case hex") << "2a0b0c0d0e0f" << "*+_/. ";
}

void TextCodecsTest::aliasDecoding()
{
    QFETCH(QString, digits);
    QFETCH(QString, text);
    const CodecResult<QString> decoded = HexToStr(digits);
    QVERIFY(decoded.ok());
    QCOMPARE(decoded.value, text);
}

void TextCodecsTest::aliasRefusals()
{
    QVERIFY(!HexToStr(u"1217010F0F0").ok());
    QVERIFY(!HexToStr(u"1217010F0FXF").ok());
    const CodecResult<QString> tooLong = textField(QStringLiteral("CHANNEL"));
    QVERIFY(!tooLong.ok());
    QVERIFY(tooLong.error.contains(QStringLiteral("CHANNEL")));
}

void TextCodecsTest::everyAliasCharacterRoundTrips()
{
    const QString characters = QStringLiteral("0123456789-+_/. ABCDEFGHIJKLMNOPQRSTUVWXYZ*");
    for (int start = 0; start < characters.size(); ++start) {
        const QString text = characters.mid(start, 6);
        QCOMPARE(HexToStr(StrToHEX(text)).value.trimmed(), text.trimmed());
    }
    for (int code = 0; code < characters.size(); ++code)
        QCOMPARE(StrToHEX(characters.mid(code, 1)).left(2), hexNumber(code, 2));
}

void TextCodecsTest::dtmfField_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("field");
    QTest::newRow("1000") << "1000" << "1AAAFFFFFFFFFFF4";
    QTest::newRow("*#AD") << "*#AD" << "BCD0FFFFFFFFFFF4";
    QTest::newRow("empty") << "" << "FFFFFFFFFFFFFFF0";
    QTest::newRow("lower case") << "abcd" << "DEF0FFFFFFFFFFF4";
    QTest::newRow("fifteen digits") << "123456789012345" << "123456789A12345F";
}

void TextCodecsTest::dtmfField()
{
    QFETCH(QString, code);
    QFETCH(QString, field);
    QCOMPARE(::dtmfField(code).value, field);
    QCOMPARE(decodeDtmfField(field).value, code.toUpper());
}

void TextCodecsTest::dtmfDecoding_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("code");
    QTest::newRow("count 0 ignores digits") << "123456789ABCDEF0" << "";
    QTest::newRow("all F count 15") << "FFFFFFFFFFFFFFFF" << "CCCCCCCCCCCCCCC";
    QTest::newRow("count 2") << "12FFFFFFFFFFFFF2" << "12";
    QTest::newRow("lower-case digits") << "bcd0fffffffffff4" << "*#AD";
}

void TextCodecsTest::dtmfDecoding()
{
    QFETCH(QString, field);
    QFETCH(QString, code);
    const CodecResult<QString> decoded = decodeDtmfField(field);
    QVERIFY(decoded.ok());
    QCOMPARE(decoded.value, code);
}

void TextCodecsTest::dtmfRefusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("E is no DTMF digit") << "12E";
    QTest::newRow("F is no DTMF digit") << "F";
    QTest::newRow("letter") << "12G";
    QTest::newRow("space") << "1 2";
    QTest::newRow("sixteen digits") << "1234567890123456";
}

void TextCodecsTest::dtmfRefusals()
{
    QFETCH(QString, code);
    const CodecResult<QString> field = ::dtmfField(code);
    QVERIFY(!field.ok());
    QVERIFY(!field.error.isEmpty());
}

void TextCodecsTest::everyDtmfDigitAndLengthRoundTrips()
{
    const QString digits = QStringLiteral("0123456789ABCD*#");
    for (QChar d : digits) {
        QCOMPARE(HexToDTMF(DTMFToHex(QString(d), 1).value, 1).value, QString(d));
        for (int length = 0; length <= DtmfCodeMaxLength; ++length) {
            const QString code(length, d);
            const CodecResult<QString> field = ::dtmfField(code);
            QVERIFY(field.ok());
            QCOMPARE(field.value.size(), 16);
            QCOMPARE(decodeDtmfField(field.value).value, code);
        }
    }
    for (int length = 0; length <= DtmfCodeMaxLength; ++length) {
        const QString code = digits.left(length);
        QCOMPARE(decodeDtmfField(::dtmfField(code).value).value, code);
    }
}

void TextCodecsTest::hexText()
{
    QCOMPARE(toHexText(QByteArray::fromHex("00ff1a")), QStringLiteral("00FF1A"));
    QCOMPARE(fromHexText(u"00fF1A").value(), QByteArray::fromHex("00ff1a"));
    QVERIFY(!fromHexText(u"0").has_value());
    QVERIFY(!fromHexText(u"0G").has_value());
    QCOMPARE(hexToInt(u"14").value(), 20);
    QCOMPARE(hexToInt(u"c7").value(), 199);
    QVERIFY(!hexToInt(u"").has_value());
    QVERIFY(!hexToInt(u"1Z").has_value());
}

void TextCodecsTest::decodersSurviveRandomInput()
{
    // Radio replies are untrusted: every decoder answers any text with a value or a reason.
    QRandomGenerator random(20240611);
    const QString alphabet = QStringLiteral("0123456789ABCDEFabcdefFFFF-G Z");
    const ValueTexts words = ValueTexts::simplifiedChinese();
    for (int round = 0; round < 400; ++round) {
        for (int length = 0; length <= 34; ++length) {
            QString input;
            for (int i = 0; i < length; ++i)
                input += alphabet[int(random.bounded(int(alphabet.size())))];
            ChannelRecord record;
            const CodecStatus tone = sendCTC(record, TxTone, input, words.OffText);
            const auto decodedRecord = decodeChannelRecord(input, words);
            const auto frequency = decodeFrequency(input);
            const auto text = HexToStr(input);
            const auto dtmf = decodeDtmfField(input);
            const auto dtmfDigits = HexToDTMF(input, int(random.bounded(17)));
            const auto option = sendchan(input);
            // Each decoder accepts exactly the inputs of its own shape.
            const bool hex = fromHexText(input).has_value();
            QCOMPARE(tone.ok(), length == 4 && hex);
            QCOMPARE(text.ok(), length >= 12 && fromHexText(QStringView(input).left(12)).has_value());
            QCOMPARE(dtmf.ok(), length == 16 && hex);
            QCOMPARE(option.ok(), length == 2 && hex);
            QVERIFY(!frequency.ok() || (length == 8 && hex));
            QVERIFY(!decodedRecord.ok() || (length == 32 && hex));
            QVERIFY(!dtmfDigits.ok() || dtmfDigits.value.size() <= length);
            QVERIFY(tone.ok() || record == ChannelRecord());
        }
    }
}

QTEST_GUILESS_MAIN(TextCodecsTest)
#include "TextCodecs_test.moc"
