/*
 * Tests the codecs that move channel aliases, DTMF codes and hex text between strings and radio
 * bytes, along with the CodecResult and CodecStatus types they answer with. Table-driven rows give
 * exact encodings and decodings. Loops cover every alias character and every DTMF digit at every
 * length. A fuzz loop feeds random bytes of each length to every decoder and checks that each one
 * answers with a value or a failure, succeeding only for its own block size.
 */
#include "model/ChannelRecordCodec.h"
#include "model/DtmfCodec.h"
#include "model/FrequencyCodec.h"
#include "model/HexText.h"
#include "model/SettingsBlocks.h"
#include "model/TextCodec.h"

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
    void failureIsExplicit();
    void decodersSurviveRandomInput();
};

// Encoding keeps at most six codable characters, skips the others, and pads the six-byte field.
// Upper-case letters, digits and a few marks are codable; lower-case letters are not.
void TextCodecsTest::aliasEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("CH1") << "CH1" << QByteArray::fromHex("1217010F0F0F");
    QTest::newRow("A-Z") << "A-Z" << QByteArray::fromHex("100A290F0F0F");
    QTest::newRow("empty") << "" << QByteArray::fromHex("0F0F0F0F0F0F");
    QTest::newRow("lower case has no code") << "abc" << QByteArray::fromHex("0F0F0F0F0F0F");
    QTest::newRow("six characters") << "*+_/. " << QByteArray::fromHex("2A0B0C0D0E0F");
    QTest::newRow("uncoded characters skipped") << "A!B" << QByteArray::fromHex("10110F0F0F0F");
    // Only six of these thirteen characters are codable, so the six-character limit applies after
    // the uncodable ones are skipped and the encoding still succeeds.
    QTest::newRow("six coded among others") << "a1b2c3d4e5f6g" << QByteArray::fromHex("010203040506");
}

void TextCodecsTest::aliasEncoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    const CodecResult<QByteArray> encoded = encodeText(text);
    QVERIFY(encoded.ok());
    QCOMPARE(encoded.value, field);
}

// Decoding reads only the first six bytes. Rows cover padding decoded as spaces, single bytes that
// are dropped, and a field that decodes to empty.
void TextCodecsTest::aliasDecoding_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("spaces") << QByteArray::fromHex("0F0F0F0F0F0F") << "      ";
    QTest::newRow("all FF is empty") << QByteArray::fromHex("FFFFFFFFFFFF") << "";
    QTest::newRow("FF byte dropped") << QByteArray::fromHex("10FF110F0F0F") << "AB   ";
    QTest::newRow("only six bytes looked at") << QByteArray::fromHex("1217010F0F0FFFFF") << "CH1   ";
    QTest::newRow("all FF, then more") << QByteArray::fromHex("FFFFFFFFFFFF1011") << "";
    QTest::newRow("last code and first without") << QByteArray::fromHex("2A2B2A2B0F0F") << "**  ";
}

void TextCodecsTest::aliasDecoding()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    const CodecResult<QString> decoded = decodeText(field);
    QVERIFY(decoded.ok());
    QCOMPARE(decoded.value, text);
}

// A five-byte field is too short to decode. A seven-character alias is too long to encode, and its
// error names the refused text.
void TextCodecsTest::aliasRefusals()
{
    QVERIFY(!decodeText(QByteArray::fromHex("1217010F0F")).ok());
    const CodecResult<QByteArray> tooLong = encodeText(QStringLiteral("CHANNEL"));
    QVERIFY(!tooLong.ok());
    QVERIFY(tooLong.error.text().contains(QStringLiteral("CHANNEL")));
}

// Every six-character window of the character list must survive a round trip. Results are compared
// trimmed because padding decodes as spaces. Each single character must also encode to its own
// index, so the order of the list is the code order.
void TextCodecsTest::everyAliasCharacterRoundTrips()
{
    const QString characters = QStringLiteral("0123456789-+_/. ABCDEFGHIJKLMNOPQRSTUVWXYZ*");
    for (int start = 0; start < characters.size(); ++start) {
        const QString text = characters.mid(start, 6);
        QCOMPARE(decodeText(encodeText(text).value).value.trimmed(), text.trimmed());
    }
    for (int code = 0; code < characters.size(); ++code)
        QCOMPARE(int(encodeText(characters.mid(code, 1)).value.at(0)), code);
}

// Each field here is eight bytes. Decoding gives upper case back, so lower-case DTMF letters are
// accepted when encoding.
void TextCodecsTest::dtmfField_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("1000") << "1000" << QByteArray::fromHex("1AAAFFFFFFFFFFF4");
    QTest::newRow("*#AD") << "*#AD" << QByteArray::fromHex("BCD0FFFFFFFFFFF4");
    QTest::newRow("empty") << "" << QByteArray::fromHex("FFFFFFFFFFFFFFF0");
    QTest::newRow("lower case") << "abcd" << QByteArray::fromHex("DEF0FFFFFFFFFFF4");
    QTest::newRow("odd length") << "12345" << QByteArray::fromHex("12345FFFFFFFFFF5");
    QTest::newRow("fifteen digits") << "123456789012345" << QByteArray::fromHex("123456789A12345F");
}

void TextCodecsTest::dtmfField()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, field);
    QCOMPARE(encodeDtmfField(code).value, field);
    QCOMPARE(decodeDtmfField(field).value, code.toUpper());
}

void TextCodecsTest::dtmfDecoding_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("code");
    // The decoded length follows the count that the field carries, so a count of zero gives an
    // empty code whatever digits come before it.
    QTest::newRow("count 0 ignores digits") << QByteArray::fromHex("123456789ABCDEF0") << "";
    QTest::newRow("all F count 15") << QByteArray::fromHex("FFFFFFFFFFFFFFFF") << "CCCCCCCCCCCCCCC";
    QTest::newRow("count 2") << QByteArray::fromHex("12FFFFFFFFFFFFF2") << "12";
    QTest::newRow("every digit value") << QByteArray::fromHex("0123456789ABCDEF") << "D1234567890*#AB";
}

void TextCodecsTest::dtmfDecoding()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, code);
    const CodecResult<QString> decoded = decodeDtmfField(field);
    QVERIFY(decoded.ok());
    QCOMPARE(decoded.value, code);
}

// E and F are not DTMF digits, and neither are other letters or spaces. Sixteen digits are one
// more than the fifteen that the earlier row encodes.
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
    const CodecResult<QByteArray> field = encodeDtmfField(code);
    QVERIFY(!field.ok());
    QVERIFY2(field.error.text().contains(code), qPrintable(field.error.text()));
}

// Each of the sixteen DTMF characters, repeated at every length from 0 to DtmfCodeMaxLength, must
// encode to DtmfFieldLength bytes and decode to itself. The second loop mixes characters by taking
// prefixes of the digit list.
void TextCodecsTest::everyDtmfDigitAndLengthRoundTrips()
{
    const QString digits = QStringLiteral("0123456789ABCD*#");
    for (QChar d : digits) {
        for (int length = 0; length <= DtmfCodeMaxLength; ++length) {
            const QString code(length, d);
            const CodecResult<QByteArray> field = encodeDtmfField(code);
            QVERIFY(field.ok());
            QCOMPARE(field.value.size(), DtmfFieldLength);
            QCOMPARE(decodeDtmfField(field.value).value, code);
        }
    }
    for (int length = 0; length <= DtmfCodeMaxLength; ++length) {
        const QString code = digits.left(length);
        QCOMPARE(decodeDtmfField(encodeDtmfField(code).value).value, code);
    }
}

// Hex text is written in upper case and read in either case. It is refused for an odd length or a
// non-hex character. hexNumber pads to the given width, so 0x2D0 at width 4 gives 02D0.
void TextCodecsTest::hexText()
{
    QCOMPARE(toHexText(QByteArray::fromHex("00ff1a")), QStringLiteral("00FF1A"));
    QCOMPARE(fromHexText(u"00fF1A").value(), QByteArray::fromHex("00ff1a"));
    QVERIFY(!fromHexText(u"0").has_value());
    QVERIFY(!fromHexText(u"0G").has_value());
    QCOMPARE(hexNumber(0x2D0, 4), QStringLiteral("02D0"));
    QCOMPARE(hexNumber(0xFFFFFFFF, 8), QStringLiteral("FFFFFFFF"));
}

void TextCodecsTest::failureIsExplicit()
{
    // A failure stays a failure even when it has nothing to say.
    const CodecResult<int> result = CodecResult<int>::failure(notDecodable(QString()));
    // Both ok() and the bool conversion must report the failure, and the error code must survive
    // an empty message.
    QVERIFY(!result.ok());
    QVERIFY(!result);
    QCOMPARE(result.error.code, ErrorCode::NotDecodable);
    QVERIFY(!CodecStatus::failure(notEncodable(QString())).ok());
    QVERIFY(CodecResult<int>::success(0).ok());
    QVERIFY(CodecStatus::success().ok());
}

void TextCodecsTest::decodersSurviveRandomInput()
{
    // Radio memory is untrusted: every decoder answers any bytes with a value
    // or a reason, and each accepts exactly the blocks of its own size.
    QRandomGenerator random(20240611);
    const ValueTexts words = ValueTexts::simplifiedChinese();
    // A decoded frequency, when there is one, is three digits, a dot, then five to seven digits.
    const QRegularExpression frequencyText(QStringLiteral("^[0-9]{3}\\.[0-9]{5,7}$"));
    // 400 rounds of every length from 0 to 18 bytes, so each fixed block size is hit and also
    // missed on both sides.
    for (int round = 0; round < 400; ++round) {
        for (int length = 0; length <= 18; ++length) {
            QByteArray input(length, '\0');
            for (char &b : input)
                b = char(random.bounded(256));
            ConfigChanges changes;
            // decodeText and decodePassword accept any input at least as long as their field. The
            // three block decoders want exactly 16 bytes. A channel record may still fail at its
            // exact size, so for records only the converse is checked.
            QCOMPARE(decodeText(input).ok(), length >= TextFieldLength);
            QCOMPARE(decodeDtmfField(input).ok(), length == DtmfFieldLength);
            QCOMPARE(decodeOptionsBlock(input, changes).ok(), length == 16);
            QCOMPARE(decodeKeysDtmfBlock(input, changes).ok(), length == 16);
            QCOMPARE(decodeBandLimits(input, changes).ok(), length == 16);
            QCOMPARE(decodePassword(input).ok(), length >= 6);
            const CodecResult<ChannelRecord> record = decodeChannelRecord(input, words);
            QVERIFY(!record.ok() || length == ChannelRecordLength);
            // decodeFrequency is given a random 32-bit word rather than bytes. It may fail, give
            // empty text, or give text of the expected shape.
            const CodecResult<QString> frequency = decodeFrequency(random.generate());
            QVERIFY(!frequency.ok() || frequency.value.isEmpty() || frequencyText.match(frequency.value).hasMatch());
        }
    }
}

QTEST_GUILESS_MAIN(TextCodecsTest)
#include "TextCodecs_test.moc"
