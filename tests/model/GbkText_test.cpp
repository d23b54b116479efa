/*
 * Checks the GBK helpers. decodeGbk turns bytes into text, and encodeGbk must turn that text back
 * into the same bytes. Invalid bytes and characters GBK cannot hold are refused with FileFormat or
 * FileWrite and a message naming the position or the character, while the output argument keeps
 * its earlier contents. requireCodePage reports a code page that the Qt build cannot convert.
 */
#include "model/GbkText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

class GbkTextTest : public QObject {
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
    void refusesWhatIsNotGbk_data();
    void refusesWhatIsNotGbk();
    void encodingNamesTheCharacter();
    void missingCodePageIsNamed();
};

void GbkTextTest::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("CH001 | 438.50000 | ") << QStringLiteral("CH001 | 438.50000 | ");
    QTest::newRow("words") << QByteArray("\xbd\xfb\xd3\xc3 \xb8\xdf\xb9\xa6\xc2\xca") << QStringLiteral("禁用 高功率");
    // The second byte, 0x43, lies in the ASCII range; it must be paired with its lead byte FE, not
    // read as a letter of its own.
    QTest::newRow("trail byte in the ASCII range") << QByteArray("\xfe\x43") << QStringLiteral("\uFA0F");
    QTest::newRow("euro sign") << QByteArray("\x80") << QStringLiteral("€");
}

void GbkTextTest::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QString decoded;
    const Error error = decodeGbk(bytes, &decoded);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    QCOMPARE(decoded, text);
    QByteArray encoded;
    // Encoding the decoded text must give the original bytes, so each row tests both directions.
    QVERIFY(encodeGbk(decoded, &encoded).ok());
    QCOMPARE(encoded, bytes);
}

void GbkTextTest::refusesWhatIsNotGbk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("detail");
    // Positions count from 1, and only the first bad byte is named; the FE after the FF goes
    // unmentioned.
    QTest::newRow("FF") << QByteArray("AB\xff\xfe" "CD") << QStringLiteral("byte 3 (FF) is not GBK text");
    // A lead byte followed by a byte that cannot end it is reported as a pair, with both positions
    // and both values.
    QTest::newRow("lead byte before a digit") << QByteArray("1\x81" "0") << QStringLiteral("bytes 2 and 3 (81 30) are not GBK text");
    QTest::newRow("lead byte before a line end") << QByteArray("a\xb0\n") << QStringLiteral("bytes 2 and 3 (B0 0A) are not GBK text");
    // A lead byte with nothing after it is reported alone.
    QTest::newRow("lead byte at the end") << QByteArray("ab\xb0") << QStringLiteral("byte 3 (B0) is not GBK text");
    QTest::newRow("lead byte before FF") << QByteArray("\xb0\xff") << QStringLiteral("bytes 1 and 2 (B0 FF) are not GBK text");
}

void GbkTextTest::refusesWhatIsNotGbk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, detail);
    QString text = QStringLiteral("kept");
    const Error error = decodeGbk(bytes, &text);
    QCOMPARE(error.code, ErrorCode::FileFormat);
    QCOMPARE(error.detail, detail);
    QCOMPARE(text, QStringLiteral("kept"));
}

void GbkTextTest::encodingNamesTheCharacter()
{
    QByteArray bytes = "kept";
    // A and 禁 encode, but the emoji, which lies outside the code page, fails the whole call.
    const Error error = encodeGbk(QStringLiteral("A禁\U0001F600"), &bytes);
    QCOMPARE(error.code, ErrorCode::FileWrite);
    QCOMPARE(error.detail, QStringLiteral("\"\U0001F600\" (U+1F600) cannot be stored in the GBK code page"));
    QCOMPARE(bytes, QByteArray("kept"));
}

// Qt built without ICU has no GBK; the program then says so instead of
// reading every Chinese word as nothing.
void GbkTextTest::missingCodePageIsNamed()
{
    QVERIFY(requireCodePage(QStringDecoder("GBK"), "GBK", ErrorCode::FileRead).ok());
    const Error error = requireCodePage(QStringEncoder("x-no-such-code-page"), "x-no-such-code-page", ErrorCode::FileWrite);
    QCOMPARE(error.code, ErrorCode::FileWrite);
    QVERIFY2(error.detail.contains(QStringLiteral("cannot convert the x-no-such-code-page code page")), qPrintable(error.detail));
}

QTEST_GUILESS_MAIN(GbkTextTest)
#include "GbkText_test.moc"
