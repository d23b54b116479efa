/*
 * Checks that a read from the virtual radio whose output cannot be saved exits with status 2,
 * names the failed file with the system's reason, and leaves both old files as they were. Each row
 * first fills both files with a marker line. It then runs the command-line program under a
 * 4096-byte file-size limit, with or without --image.
 */
#include "../support/TestFiles.h"
#include "../support/CliRun.h"
#include "../support/FileSizeLimit.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A short marker; if either file no longer holds exactly this, the read replaced it.
const QByteArray GoodOldFile = "a good file from an earlier read\r\n";

} // namespace

// A read whose result cannot be saved, as on a full disk, fails with the
// file and the system's reason and keeps the files it was to replace.
class FailedSaveTest : public QObject {
    Q_OBJECT
private slots:
    void readKeepsTheOldFiles_data();
    void readKeepsTheOldFiles();
};

void FailedSaveTest::readKeepsTheOldFiles_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QString>("failing");
    // Without --image the channel file's save is the one named; with --image, the image's save is
    // named.
    QTest::newRow("channel file") << false << QStringLiteral("radio.t06");
    QTest::newRow("memory image") << true << QStringLiteral("radio.img");
}

void FailedSaveTest::readKeepsTheOldFiles()
{
    QFETCH(bool, withImage);
    QFETCH(QString, failing);
    QTemporaryDir dir;
    const QString channelFile = dir.filePath(QStringLiteral("radio.t06"));
    const QString imageFile = dir.filePath(QStringLiteral("radio.img"));
    // Both files are written in every row, so the image is checked for changes even when no
    // --image is given.
    for (const QString &path : {channelFile, imageFile}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(GoodOldFile);
    }
    QStringList args{QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("virtual"), QStringLiteral("-o"),
                     channelFile, QStringLiteral("--settings"), dir.filePath(QStringLiteral("none.ini"))};
    if (withImage)
        args << QStringLiteral("--image") << imageFile;

    QProcess process;
    // Both files are larger than this.
    process.setChildProcessModifier([] { FileSizeLimit::imposeOnThisProcess(4096); });
    process.start(CliProgram, args);
    QVERIFY(process.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // A normal exit means the program reported the failure itself rather than ending on a signal.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QVERIFY2(errors.contains(dir.filePath(failing) + QStringLiteral(": ") + FileSizeLimit::reason()), qPrintable(errors));
    QCOMPARE(fileBytes(channelFile), GoodOldFile);
    QCOMPARE(fileBytes(imageFile), GoodOldFile);
}

QTEST_GUILESS_MAIN(FailedSaveTest)
#include "FailedSave_test.moc"
