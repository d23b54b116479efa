/*
 * Tests language packs, which are files of number=text lines loaded by name from a folder, and
 * firstLanguage, which picks the first language from an installer log. The shipped chinese,
 * english and taiwan packs are checked for which numbers they hold and for eight known words.
 * parse is checked on comments, spacing, byte order mark, repeated equals signs and empty values,
 * and on refusals that keep the texts already held. Long texts are checked to be cut at 253 bytes
 * on a character boundary. load is checked to report missing, invalid and badly named packs, and
 * firstLanguage to choose English only for one exact log entry.
 */
#include "../support/TestFiles.h"
#include "file/LanguageChoice.h"
#include "file/LanguagePack.h"
#include "model/RadioConfig.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The folder comes from the KESTRA_SOURCE_DIR string macro, so the packs read are the ones in its
// packs folder.
const QString PackDir = QStringLiteral(KESTRA_SOURCE_DIR "/packs");

// Texts 1 to 151 are every pack's from the start, some numbers among them unused.
constexpr int FirstNumbersEnd = PackText::Last;

bool isUnusedNumber(int n)
{
    // These numbers must be absent from every shipped pack; all others up to PackText::Last must
    // be present and nonempty.
    static const QList<int> unused{33, 44, 49, 50, 51, 52, 55, 63, 68, 69, 71, 72, 86, 92, 111, 144, 148};
    return unused.contains(n);
}

} // namespace

class LanguagePackTest : public QObject {
    Q_OBJECT
private slots:
    void shippedPackHoldsEveryUsedNumber_data();
    void shippedPackHoldsEveryUsedNumber();
    void laterNumbersAreInEveryPack();
    void parsesLines();
    void malformedPackIsRefusedAndKeepsTexts_data();
    void malformedPackIsRefusedAndKeepsTexts();
    void longTextIsCutAtCharacterBoundary();
    void loadReportsMissingAndUnreadablePacks();
    void firstLanguageFromInstallerLog_data();
    void firstLanguageFromInstallerLog();
};

void LanguagePackTest::shippedPackHoldsEveryUsedNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("words"); // texts 34-37, 74, 75, 78, 79
    QTest::newRow("chinese") << QStringLiteral("chinese")
                             << QStringList{"禁用", "启用", "高功率", "低功率", "宽带", "窄带", "压扩", "扰频"};
    QTest::newRow("english") << QStringLiteral("english")
                             << QStringList{"OFF", "ON", "High", "Low", "Wide", "Narrow", "Comp", "scrambler"};
    QTest::newRow("taiwan") << QStringLiteral("taiwan")
                            << QStringList{"關閉", "開啟", "高功率", "低功率", "寬帶", "窄帶", "壓擴", "擾頻"};
}

void LanguagePackTest::shippedPackHoldsEveryUsedNumber()
{
    QFETCH(QString, name);
    QFETCH(QStringList, words);
    LanguagePack pack;
    const Error error = pack.load(PackDir, name);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    for (int n = 1; n <= FirstNumbersEnd; ++n) {
        if (isUnusedNumber(n))
            QVERIFY2(!pack.contains(n), qPrintable(QStringLiteral("unused text %1 present").arg(n)));
        else
            QVERIFY2(!pack.text(n).isEmpty(), qPrintable(QStringLiteral("text %1 missing").arg(n)));
    }
    // The transfer-log texts lie outside the first range and are required in every pack as well.
    for (int n = PackText::KeepTransferLog; n <= PackText::LastTransferLogText; ++n)
        QVERIFY2(!pack.text(n).isEmpty(), qPrintable(QStringLiteral("text %1 missing").arg(n)));
    // Paired by position with the words column, so both lists must hold eight entries in this
    // order.
    const int wordNumbers[] = {34, 35, 36, 37, 74, 75, 78, 79};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(pack.text(wordNumbers[i]), words.at(i));
}

void LanguagePackTest::laterNumbersAreInEveryPack()
{
    const QStringList names{QStringLiteral("chinese"), QStringLiteral("english"), QStringLiteral("taiwan")};
    std::vector<LanguagePack> packs(size_t(names.size()));
    for (size_t i = 0; i < packs.size(); ++i) {
        const Error error = packs[i].load(PackDir, names.at(qsizetype(i)));
        QVERIFY2(error.ok(), qPrintable(error.text()));
    }
    // Above PackText::Last a number may be absent everywhere, but once any pack holds it, all
    // three must hold a nonempty text.
    for (int n = FirstNumbersEnd + 1; n <= PackText::MaxNumber; ++n) {
        const bool anywhere = std::any_of(packs.begin(), packs.end(), [n](const LanguagePack &p) { return p.contains(n); });
        for (size_t i = 0; anywhere && i < packs.size(); ++i)
            QVERIFY2(!packs[i].text(n).isEmpty(), qPrintable(QStringLiteral("%1: text %2 missing").arg(names.at(qsizetype(i))).arg(n)));
    }
    // The first pack loaded, chinese, must hold the VirtualRadio text.
    QVERIFY(packs.front().contains(PackText::VirtualRadio));
}

void LanguagePackTest::parsesLines()
{
    LanguagePack pack;
    // The data starts with a UTF-8 byte order mark and mixes CRLF and LF line ends. Lines starting
    // with # or ; are skipped, and so are blank lines.
    const QByteArray data = "\xEF\xBB\xBF# comment\r\n; another\r\n\r\n  7 =OK \r\n9=文件(&F)\n12=a=b\n13=\n";
    const Error error = pack.parse(data, QStringLiteral("t"));
    QVERIFY2(error.ok(), qPrintable(error.text()));
    // The key "  7 " is trimmed to 7, but the value keeps its trailing space while the CR is
    // dropped.
    QCOMPARE(pack.text(7), QStringLiteral("OK "));
    QCOMPARE(pack.text(9), QStringLiteral("文件(&F)"));
    // Only the first equals sign splits a line, so 12 keeps "a=b".
    QCOMPARE(pack.text(12), QStringLiteral("a=b"));
    // An empty value still counts as present: contains(13) is true while text(13) is an empty
    // string, the same text the absent number 8 gives.
    QVERIFY(pack.contains(13));
    QCOMPARE(pack.text(13), QString());
    QVERIFY(!pack.contains(8));
    QCOMPARE(pack.text(8), QString());
}

void LanguagePackTest::malformedPackIsRefusedAndKeepsTexts_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("where");
    QTest::newRow("no equals sign") << QByteArray("1=a\nhello\n") << QStringLiteral("t, line 2");
    QTest::newRow("not a number") << QByteArray("x1=a\n") << QStringLiteral("t, line 1");
    QTest::newRow("number zero") << QByteArray("0=a\n") << QStringLiteral("t, line 1");
    QTest::newRow("number too large") << QByteArray("2=b\n" + QByteArray::number(PackText::MaxNumber + 1) + "=a\n") << QStringLiteral("t, line 2");
    QTest::newRow("twice") << QByteArray("5=a\n6=b\n5=c\n") << QStringLiteral("t, line 3");
    // An encoding error is reported by source name alone, with no line number.
    QTest::newRow("not utf-8") << QByteArray("1=\xB9\xD8\xB1\xD5\n") << QStringLiteral("t");
}

void LanguagePackTest::malformedPackIsRefusedAndKeepsTexts()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, where);
    LanguagePack pack;
    // Texts loaded here must survive each refused parse unchanged.
    QVERIFY(pack.parse("1=held\n", QStringLiteral("t")).ok());
    const Error error = pack.parse(data, QStringLiteral("t"));
    QCOMPARE(error.code, ErrorCode::PackInvalid);
    QCOMPARE(error.where, where);
    QCOMPARE(pack.text(1), QStringLiteral("held"));
    QVERIFY(!pack.contains(2));
}

void LanguagePackTest::longTextIsCutAtCharacterBoundary()
{
    LanguagePack pack;
    // 84 three-byte characters are 252 bytes: the 85th does not fit in 253.
    QVERIFY(pack.parse("1=" + QString(100, QChar(0x4E2D)).toUtf8() + "\n2=" + QByteArray(300, 'a') + "\n",
                       QStringLiteral("t"))
                .ok());
    QCOMPARE(pack.text(1), QString(84, QChar(0x4E2D)));
    // ASCII takes one byte a character, so 300 of them are cut to 253.
    QCOMPARE(pack.text(2), QString(253, QLatin1Char('a')));
}

void LanguagePackTest::loadReportsMissingAndUnreadablePacks()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("held.lng"), "1=held\n");
    writeFile(dir.filePath("broken.lng"), "1=x\nbroken\n");
    // A folder named folder.lng exists, so loading "folder" finds a path but must still be refused
    // as invalid.
    QVERIFY(QDir(dir.path()).mkdir("folder.lng"));
    LanguagePack pack;
    QVERIFY(pack.load(dir.path(), "held").ok());
    QCOMPARE(pack.name(), QStringLiteral("held"));

    // The missing pack's error names the full path load looked for: the name plus .lng inside the
    // folder.
    Error error = pack.load(dir.path(), "taiwan");
    QCOMPARE(error.code, ErrorCode::PackMissing);
    QCOMPARE(error.where, dir.filePath("taiwan.lng"));
    error = pack.load(dir.path(), "broken");
    QCOMPARE(error.code, ErrorCode::PackInvalid);
    QCOMPARE(error.where, dir.filePath("broken.lng") + ", line 2");
    QCOMPARE(pack.load(dir.path(), "folder").code, ErrorCode::PackInvalid);
    // A name with a path part is refused as invalid rather than reported as missing.
    QCOMPARE(pack.load(dir.path(), "../held").code, ErrorCode::PackInvalid);
    // A huge name is quoted by its start and its length only.
    error = pack.load(dir.path(), QString(900000, 'x') + "/");
    QCOMPARE(error.code, ErrorCode::PackInvalid);
    // 900000 x's plus the slash make 900001 characters; only the first 40 are quoted, followed by
    // three dots.
    QCOMPARE(error.text(), "invalid language name \"" + QString(40, 'x') + "...\" (900001 characters)");
    // After all these failures the pack keeps the texts and name of its last successful load.
    QCOMPARE(pack.text(1), QStringLiteral("held"));
    QCOMPARE(pack.name(), QStringLiteral("held"));
}

void LanguagePackTest::firstLanguageFromInstallerLog_data()
{
    QTest::addColumn<QByteArray>("log"); // empty: no file
    QTest::addColumn<QString>("language");
    // English needs msg1 equal to Installation Logs in the Language section. The lower-case row
    // shows the value compare is case-sensitive, while section and key names are not, and spaces
    // around the equals sign and CR line ends are ignored.
    QTest::newRow("installation logs") << QByteArray("[Language]\nmsg1=Installation Logs\n") << Language::English;
    QTest::newRow("lower case") << QByteArray("[Language]\nmsg1=installation logs\n") << Language::Chinese;
    QTest::newRow("other value") << QByteArray("[Language]\nmsg1=Installationsprotokoll\n") << Language::Chinese;
    QTest::newRow("other key") << QByteArray("[Language]\nmsg2=Installation Logs\n") << Language::Chinese;
    QTest::newRow("other section") << QByteArray("[Files]\nmsg1=Installation Logs\n") << Language::Chinese;
    QTest::newRow("among other sections") << QByteArray("[Files]\na=1\n[Language]\nmsg0=x\nmsg1=Installation Logs\n")
                                          << Language::English;
    QTest::newRow("names in any case") << QByteArray("[LANGUAGE]\r\nMSG1 = Installation Logs\r\n") << Language::English;
    // With no log file the choice falls back to Chinese, as it does for every nonmatching log.
    QTest::newRow("no file") << QByteArray() << Language::Chinese;
}

void LanguagePackTest::firstLanguageFromInstallerLog()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, language);
    QTemporaryDir dir;
    // An empty log column means no UNWISE.INI is written in the temporary folder.
    if (!log.isEmpty())
        writeFile(dir.filePath("UNWISE.INI"), log);
    QCOMPARE(firstLanguage(dir.path()), language);
}

QTEST_GUILESS_MAIN(LanguagePackTest)
#include "LanguagePack_test.moc"
