/*
 * Tests the start-up steps that fill a RadioConfig. loadStartupSettings copies the band lists and
 * comm mode from a settings file into the configuration. loadStartupLanguage loads a language
 * pack, chosen by the name given or else from the installer log, and applies its words. The
 * language tests read back the configuration's channel-file lines to check that the pack's words
 * reached the lists. A pack that cannot be used must leave the configuration unchanged.
 */
#include "../support/Install.h"
#include "../support/TestFiles.h"
#include "file/ChannelFile.h"
#include "file/StartupLoader.h"
#include "link/VirtualRadio.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {


// The lines of a saved configuration that start with `key`.
QStringList fileLines(const RadioConfig &config, const QStringList &keys)
{
    QStringList found;
    // Matching the key plus a space keeps "Key Assignment1" from also matching a line starting
    // with "Key Assignment10".
    for (const QString &line : ChannelFile::lines(config)) {
        for (const QString &key : keys)
            if (line.startsWith(key + ' '))
                found << line;
    }
    return found;
}

} // namespace

class StartupLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void settingsGiveBandListsAndCommMode();
    void firstLanguage_data();
    void firstLanguage();
    void unusablePackLeavesConfigAlone_data();
    void unusablePackLeavesConfigAlone();
    void missingPackGivesBuiltInWords();
};

void StartupLoaderTest::settingsGiveBandListsAndCommMode()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("myini.ini");
    // The [list2_tx] section uses list4 keys; a count of 1 with list4now=0 gives one entry at
    // position 0.
    writeFile(path, "[open]\ncommode=12\n[list1_rx]\nlistcount=2\ncombo0=136-174MHz\ncombo1=400-470MHz\nlistnow=1\n"
                    "[list2_tx]\nlist4count=1\ncom4bo0=136-174MHz\nlist4now=0\n");
    RadioConfig config;
    const ShellSettings settings = loadStartupSettings(config, SettingsFile(path));
    // A commode of 12 is returned in the settings and also set on the configuration as
    // CommModeSingleHead.
    QCOMPARE(settings.commode, CommModeSingleHead);
    QCOMPARE(config.commMode(), CommModeSingleHead);
    QCOMPARE(config.list(ListId::BAND_Rx).entries, (QStringList{"136-174MHz", "400-470MHz"}));
    QCOMPARE(config.position(ListId::BAND_Rx), 1);
    // BAND_Tx has no section in the file, so its list stays empty.
    QCOMPARE(config.list(ListId::BAND_Tx).entries, QStringList());
    QCOMPARE(config.position(ListId::BAND_Tx1), 0);
}

// Every list that a pack rebuilds carries the pack's words into the channel
// file, and the side keys get all eight entries.
void StartupLoaderTest::firstLanguage_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("name"); // asked for; empty: the first language
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QStringList>("lines");
    const QStringList chinese{"TOT 3 3分钟", "Key Assignment1 2 DTMF", "Key Assignment2 0 FM", "mima enabl 0"};
    // With no installer log, the first language is chinese.
    QTest::newRow("no log: chinese") << QByteArray() << QString() << "chinese" << chinese;
    QTest::newRow("installation logs: english")
        << EnglishInstallerLog << QString() << "english"
        << QStringList{"TOT 3 3min", "Key Assignment1 2 DTMF", "Key Assignment2 0 FM", "mima enabl 0"};
    // A log whose message differs from the English installer log only in case still gives chinese.
    QTest::newRow("lower case: chinese") << QByteArray("[Language]\nmsg1=installation logs\n") << QString() << "chinese"
                                         << chinese;
    // A name passed in overrides the language the log would choose.
    QTest::newRow("asked for by name") << EnglishInstallerLog << "taiwan" << "taiwan"
                                       << QStringList{"TOT 3 3分鐘", "Key Assignment1 2 DTMF", "Key Assignment2 0 FM",
                                                      "mima enabl 0"};
}

void StartupLoaderTest::firstLanguage()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, name);
    QFETCH(QString, loaded);
    QFETCH(QStringList, lines);
    Install install(AllPacks, log);
    RadioConfig config;
    const LoadedLanguage language = loadStartupLanguage(config, install.dir.path(), name);
    QVERIFY2(language.error.ok(), qPrintable(language.error.text()));
    QCOMPARE(language.name, loaded);
    QCOMPARE(language.pack.name(), loaded);
    QCOMPARE(fileLines(config, {"TOT", "Key Assignment1", "Key Assignment2", "mima enabl"}), lines);
    // The pack must give the third side key eight entries.
    QCOMPARE(config.list(ListId::KeyAssignment3).entries.size(), 8);
    // Selecting position 7 must keep it, which shows the eighth entry can be chosen.
    config.setList(ListId::KeyAssignment3, 7);
    QCOMPARE(config.position(ListId::KeyAssignment3), 7);
}

void StartupLoaderTest::unusablePackLeavesConfigAlone_data()
{
    QTest::addColumn<QByteArray>("englishPack"); // empty: no file
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << int(ErrorCode::PackMissing) << "english.lng";
    QTest::newRow("broken line") << QByteArray("9=&File\nnot a pack\n") << int(ErrorCode::PackInvalid) << "english.lng, line 2";
    QTest::newRow("no value words") << QByteArray("9=&File\n") << int(ErrorCode::PackInvalid) << "english.lng";
}

void StartupLoaderTest::unusablePackLeavesConfigAlone()
{
    QFETCH(QByteArray, englishPack);
    QFETCH(int, code);
    QFETCH(QString, message);
    Install install({"chinese"}, EnglishInstallerLog);
    if (!englishPack.isEmpty())
        writeFile(install.dir.filePath("english.lng"), englishPack);
    RadioConfig config;
    // Chinese is applied first, so the lines captured next are a full configuration to compare
    // against.
    QVERIFY(loadLanguage(config, install.dir.path(), "chinese").error.ok());
    const QStringList before = ChannelFile::lines(config);

    // With no name given, the English installer log picks english, whose pack is missing or broken
    // in each row.
    const LoadedLanguage language = loadStartupLanguage(config, install.dir.path());
    // The name chosen is reported even though loading it failed.
    QCOMPARE(language.name, QStringLiteral("english"));
    QCOMPARE(int(language.error.code), code);
    QVERIFY2(language.error.text().contains(message), qPrintable(language.error.text()));
    // The failed pack must not change a single saved line.
    QCOMPARE(ChannelFile::lines(config), before);
}

// Without any pack the window and kestra-cli still read the radio with words:
// empty ones would make every channel look deleted.
void StartupLoaderTest::missingPackGivesBuiltInWords()
{
    Install install({}, QByteArray());
    RadioConfig config;
    QCOMPARE(loadStartupLanguage(config, install.dir.path()).error.code, ErrorCode::PackMissing);
    // Even though no pack is found, the configuration gets the built-in simplified Chinese words.
    QCOMPARE(config.valueTexts(), ValueTexts::simplifiedChinese());
    QVERIFY(applyImage(VirtualRadio::factoryImage(), config));
    // The factory image decodes with those words, so channel 1 has its alias and does not show as
    // deleted.
    QCOMPARE(config.field(1, Alias), QStringLiteral("LOCAL"));
    // A language asked for by name is not replaced.
    RadioConfig named;
    QCOMPARE(loadStartupLanguage(named, install.dir.path(), QStringLiteral("english")).error.code, ErrorCode::PackMissing);
    // When english is asked for by name and is missing, the built-in words are not put in its
    // place.
    QVERIFY(!(named.valueTexts() == ValueTexts::simplifiedChinese()));
}

QTEST_GUILESS_MAIN(StartupLoaderTest)
#include "StartupLoader_test.moc"
