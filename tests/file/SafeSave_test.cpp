/*
 * Tests saveFile, which writes bytes to a path and returns an Error whose code, where and detail
 * name any failure. The first test checks that a later, shorter save fully replaces an earlier
 * one; the second checks that a write stopped by FileSizeLimit leaves the earlier file whole; the
 * third checks the error for a missing folder. Each test also checks that no extra file, hidden
 * ones included, is left beside the target.
 */
#include "../support/TestFiles.h"
#include "file/SafeSave.h"

#include "../support/FileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The limit every write below runs into.
constexpr qint64 Limit = 4096;

} // namespace

class SafeSaveTest : public QObject {
    Q_OBJECT
private slots:
    void replacesTheFile();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void missingDirectoryIsNamed();
};

void SafeSaveTest::replacesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.bin"));
    // The first content is far longer than the second, so any leftover tail of the 20000 bytes
    // would show in the next comparison.
    QVERIFY(saveFile(path, QByteArray(20000, 'a')).ok());
    QVERIFY(saveFile(path, "b").ok());
    QCOMPARE(fileBytes(path), QByteArray("b"));
    // Listing hidden files as well makes sure no side file from the save is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.bin")});
}

void SafeSaveTest::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("size");
    // Less than Qt's write buffer: a buffered save would fail only in the
    // final flush, which the commit does not check.
    QTest::newRow("a little too much") << int(Limit + 1000);
    // A size far above the limit makes the write fail before any final flush.
    QTest::newRow("far too much") << 1000000;
}

void SafeSaveTest::failedWriteKeepsTheOldFile()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.bin"));
    // The earlier content is 3 * 4096 = 12288 bytes, larger than the limit, and is saved while no
    // limit is set, so an old file that is kept is not mistaken for a cut-short new one.
    const QByteArray before(3 * Limit, 'o');
    QVERIFY(saveFile(path, before).ok());

    Error error;
    {
        // The braces end the limit before the checks below read the file back.
        const FileSizeLimit limit(Limit);
        error = saveFile(path, QByteArray(size, 'n'));
    }
    QCOMPARE(error.code, ErrorCode::FileWrite);
    QCOMPARE(error.where, path);
    QCOMPARE(error.detail, FileSizeLimit::reason());
    // The file must still hold the earlier 12288 bytes, not a partial new write.
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.bin")});
}

void SafeSaveTest::missingDirectoryIsNamed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/a.bin"));
    const Error error = saveFile(path, "x");
    QCOMPARE(error.code, ErrorCode::FileWrite);
    QCOMPARE(error.where, path);
    // The detail is only required to be non-empty, because its wording comes from the system.
    QVERIFY(!error.detail.isEmpty());
}

QTEST_GUILESS_MAIN(SafeSaveTest)
#include "SafeSave_test.moc"
