/*
 * Tests BackupStore, which writes each radio image as a time-stamped .img file into one folder,
 * plus a .t06 channel file when a decoded configuration is given. Each test points a store at a
 * temporary folder and calls keep with fixed times, so the file names are known in advance. It
 * then checks the folder listing, the file bytes and what list() reports. The cases cover the name
 * rules (stamp, a numbered suffix for clashes within one second, kind), pruning to KeptCount
 * backups, a folder that cannot be made, and forApplication placing its folder under the data
 * home.
 */
#include "../support/TestFiles.h"
#include "file/BackupStore.h"
#include "file/ChannelFile.h"
#include "file/ProgramIdentity.h"
#include "link/VirtualRadio.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixed time, so every backup name below is predictable; offsets from it in seconds or days pick
// other stamps.
const QDateTime Noon(QDate(2026, 12, 12), QTime(12, 0, 0));

// The factory radio as a read gives it.
struct ReadRadio {
    // The factory image, decoded into config in the constructor, so the pair matches what a read
    // of an unchanged radio yields.
    MemoryImage image = VirtualRadio::factoryImage();
    RadioConfig config;

    ReadRadio()
    {
        config.setValueTexts(ValueTexts::simplifiedChinese());
        // Decodes the image into config only after the value texts are set, so the decoded words
        // come from that set.
        applyImage(image, config);
    }
};

// Lists files and subfolders alike, sorted by name, so a test can compare the whole folder, stray
// entries included.
QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class BackupStoreTest : public QObject {
    Q_OBJECT
private slots:
    void keepsImageAndChannelFile();
    void backupsWithinOneSecondGetTheirOwnNames();
    void listDescribesEachBackup();
    void keepsTheNewestHundredAndNothingElse();
    void aFolderThatCannotBeMadeIsAnError();
    void folderFollowsTheUsersDataHome();
};

void BackupStoreTest::keepsImageAndChannelFile()
{
    QTemporaryDir dir;
    const BackupStore store(dir.filePath(QStringLiteral("backups")));
    ReadRadio radio;
    // 3723 seconds is one hour, two minutes and three seconds past noon, so both names carry the
    // time part 130203.
    const Error error = store.keep(ReadBackup, radio.image, &radio.config, Noon.addSecs(3723));
    QVERIFY2(error.ok(), qPrintable(error.text()));

    QCOMPARE(fileNames(store.folder()), (QStringList{"20261212-130203-read.img", "20261212-130203-read.t06"}));
    QCOMPARE(fileBytes(store.folder() + "/20261212-130203-read.img"), radio.image.bytes());
    // The reference file sits outside the backup folder, so it cannot show up in the listing or
    // count as a backup.
    const QString saved = store.folder() + "/../saved.t06";
    QVERIFY(ChannelFile::save(radio.config, saved).ok());
    QCOMPARE(fileBytes(store.folder() + "/20261212-130203-read.t06"), fileBytes(saved));
    // A backup holds the radio's password: the folder is the user's alone.
    QCOMPARE(QFile::permissions(store.folder()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    // An image that could not be decoded is kept without a channel file.
    QVERIFY(store.keep(ReadBackup, radio.image, nullptr, Noon).ok());
    // No offset from noon gives the time part 120000; the earlier 130203 pair stays beside it.
    QVERIFY(QFile::exists(store.folder() + "/20261212-120000-read.img"));
    QVERIFY(!QFile::exists(store.folder() + "/20261212-120000-read.t06"));
}

void BackupStoreTest::backupsWithinOneSecondGetTheirOwnNames()
{
    QTemporaryDir dir;
    // Here the store uses the temporary folder itself, so the folder already exists.
    const BackupStore store(dir.path());
    ReadRadio radio;
    // A channel file left alone also takes its name.
    writeFile(dir.filePath("20261212-120000_02-read.t06"), "left alone");
    for (int i = 0; i < 3; ++i)
        QVERIFY(store.keep(ReadBackup, radio.image, &radio.config, Noon).ok());

    // The first keep takes the bare stamp; the next two take _03 and _04, and the stray _02 file
    // keeps its bytes.
    QCOMPARE(fileNames(dir.path()), (QStringList{"20261212-120000-read.img", "20261212-120000-read.t06",
                                                 "20261212-120000_02-read.t06", "20261212-120000_03-read.img",
                                                 "20261212-120000_03-read.t06", "20261212-120000_04-read.img",
                                                 "20261212-120000_04-read.t06"}));
    QCOMPARE(fileBytes(dir.filePath("20261212-120000_02-read.t06")), QByteArray("left alone"));
    // list() returns newest first, and the lone _02 channel file counts as a backup, ordered
    // between _03 and the bare stamp.
    QStringList newestFirst;
    for (const Backup &backup : store.list())
        newestFirst << QFileInfo(backup.channelFilePath).fileName();
    QCOMPARE(newestFirst, (QStringList{"20261212-120000_04-read.t06", "20261212-120000_03-read.t06",
                                       "20261212-120000_02-read.t06", "20261212-120000-read.t06"}));
}

void BackupStoreTest::listDescribesEachBackup()
{
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    ReadRadio radio;
    // Kept with no configuration, so its backup has no channel file and, as checked below, no band
    // text.
    VirtualRadio blank;
    blank.blankBandMemory();
    QVERIFY(store.keep(ReadBackup, radio.image, &radio.config, Noon).ok());
    QVERIFY(store.keep(ReadBackup, blank.image(), nullptr, Noon.addSecs(60)).ok());
    // An image cut short, stamped 120 seconds past noon; list() still reports it, but with
    // channelsInUse -1 because it cannot be decoded.
    writeFile(dir.filePath("20261212-120200-read.img"), "cut short");

    const std::vector<Backup> backups = store.list();
    QCOMPARE(backups.size(), size_t(3));
    // Newest first: the cut-short file at +120 s, the blank image at +60 s, then the full read at
    // noon.
    QCOMPARE(backups[0].time, Noon.addSecs(120));
    QCOMPARE(backups[0].channelsInUse, -1);
    QCOMPARE(backups[1].band, QString());
    QCOMPARE(backups[1].channelFilePath, QString());
    const Backup &read = backups[2];
    QCOMPARE(read.time, Noon);
    QCOMPARE(read.kind, ReadBackup);
    QCOMPARE(read.imagePath, dir.filePath("20261212-120000-read.img"));
    QCOMPARE(read.channelFilePath, dir.filePath("20261212-120000-read.t06"));
    // Counts the non-empty channels straight from the configuration; requiring more than zero
    // keeps the comparison below from passing trivially.
    int inUse = 0;
    for (int n = 1; n <= ChannelCount; ++n)
        inUse += radio.config.channel(n).isEmpty() ? 0 : 1;
    QVERIFY(inUse > 0);
    QCOMPARE(read.channelsInUse, inUse);
    QCOMPARE(read.band, QStringLiteral("400-470MHz"));
}

// Backups beyond the newest hundred go, both their files; files that are not
// backups stay, whatever they are called like.
void BackupStoreTest::keepsTheNewestHundredAndNothingElse()
{
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    ReadRadio radio;
    // Fills the store to exactly KeptCount backups, one per day, so each has its own stamp and a
    // clear order.
    for (int i = 0; i < BackupStore::KeptCount; ++i)
        QVERIFY(store.keep(ReadBackup, radio.image, &radio.config, Noon.addDays(i)).ok());
    // Names close to a backup name but differing in suffix, extension, letter case, an impossible
    // month or a leading character; pruning must not touch them.
    const QStringList others{"notes.txt", "20261212-120000-read.img.bak", "my.img", "radio.t06", "20261312-120000-read.img",
                             "20261212-120000-READ.img", "x20261212-120000-read.img", "20261212-120000-read.png"};
    for (const QString &name : others)
        writeFile(dir.filePath(name), name.toUtf8());
    // A folder named exactly like a backup image must also survive pruning.
    QVERIFY(QDir(dir.path()).mkdir("20261201-120000-read.img"));
    QStringList before = fileNames(dir.path());

    // One more backup, KeptCount days after the first, pushes out the noon backup, both its .img
    // and its .t06.
    QVERIFY(store.keep(ReadBackup, radio.image, &radio.config, Noon.addDays(BackupStore::KeptCount)).ok());
    QCOMPARE(store.list().size(), size_t(BackupStore::KeptCount));
    QStringList expected = before;
    expected.removeAll("20261212-120000-read.img");
    expected.removeAll("20261212-120000-read.t06");
    expected << "20270322-120000-read.img" << "20270322-120000-read.t06";
    expected.sort();
    QCOMPARE(fileNames(dir.path()), expected);
    for (const QString &name : others)
        QCOMPARE(fileBytes(dir.filePath(name)), name.toUtf8());

    // A backup stamped earlier than all the others (a clock set wrong) is
    // still kept; the oldest of the others goes.
    QVERIFY(store.keep(ReadBackup, radio.image, &radio.config, Noon.addYears(-1)).ok());
    QVERIFY(QFile::exists(dir.filePath("20251212-120000-read.img")));
    // The noon backup went in the previous keep, so the one removed now is the next oldest,
    // stamped one day after noon.
    QVERIFY(!QFile::exists(dir.filePath("20261213-120000-read.img")));
    QCOMPARE(store.list().size(), size_t(BackupStore::KeptCount));
}

void BackupStoreTest::aFolderThatCannotBeMadeIsAnError()
{
    QTemporaryDir dir;
    // A plain file where a path part must be a folder, so making the backup folder fails.
    writeFile(dir.filePath("file"), "a file, not a folder");
    const BackupStore store(dir.filePath("file/backups"));
    ReadRadio radio;
    const Error error = store.keep(ReadBackup, radio.image, &radio.config, Noon);
    QCOMPARE(error.code, ErrorCode::FileWrite);
    // The error text names the folder, so the user can see which path could not be written.
    QVERIFY2(error.text().contains(store.folder()), qPrintable(error.text()));
    QVERIFY(store.list().empty());
    // An empty folder path must also make keep fail.
    QVERIFY(BackupStore(QString()).keep(ReadBackup, radio.image, &radio.config, Noon).failed());
}

void BackupStoreTest::folderFollowsTheUsersDataHome()
{
    QTemporaryDir home;
    // Saves the old value so the environment can be restored for later tests.
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    // Called before forApplication, whose folder path under the data home includes the program's
    // name.
    setProgramIdentity();
    const QString folder = BackupStore::forApplication().folder();
    // Restored before the comparison, because a failing QCOMPARE returns early and would leave the
    // variable changed.
    qputenv("XDG_DATA_HOME", old);
    QCOMPARE(folder, home.filePath("ORT-Kestra/backups"));
}

QTEST_GUILESS_MAIN(BackupStoreTest)
#include "BackupStore_test.moc"
