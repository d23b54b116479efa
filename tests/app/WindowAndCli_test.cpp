/*
 * Checks that the window and the command-line program, started from the same install, read the
 * virtual radio into identical channel files. Each row builds an install with all packs and an
 * installer's log (none for chinese, the English one for english). It copies the command-line
 * program and a settings file into that install, reads once with each program, and compares the
 * two saved files line by line.
 */
#include "../support/CliRun.h"
#include "../support/Install.h"
#include "../support/TestFiles.h"
#include "WindowHelpers.h"
#include "app/MainWindow.h"
#include "file/ChannelFile.h"
#include "ui/TransferWindow.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The window and kestra-cli start the same way, so the same radio gives the
// same channel file through either.
class WindowAndCliTest : public QObject {
    Q_OBJECT
private slots:
    void sameRadioSameFile_data();
    void sameRadioSameFile();
};

void WindowAndCliTest::sameRadioSameFile_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::newRow("chinese") << QByteArray();
    QTest::newRow("english") << EnglishInstallerLog;
}

void WindowAndCliTest::sameRadioSameFile()
{
    QFETCH(QByteArray, log);
    // Both programs beside the same packs and installer's log.
    Install installed(AllPacks, log);
    const QTemporaryDir &install = installed.dir;
    const QString program = install.filePath("kestra-cli");
    QVERIFY(QFile::copy(CliProgram, program));
    const QString settings = install.filePath("myini.ini");
    installed.write("myini.ini", "[open]\r\ncommode=12\r\n[list1_rx]\r\nlistcount=2\r\ncombo0=136-174MHz\r\ncombo1=400-470MHz\r\nlistnow=0\r\n");

    const QString fromCli = install.filePath("cli.t06");
    // Runs the copy inside the install, so it starts beside the same packs and log as the window,
    // which is pointed at that directory below.
    const CliOutcome cli = runCli({"read", "--port", "virtual", "-o", fromCli}, {}, program);
    QVERIFY2(cli.exitCode == 0, qPrintable(cli.errors));

    const QString fromWindow = install.filePath("window.t06");
    {
        MainWindow window(settings);
        window.setExecutableDir(install.path());
        window.show();
        window.choosePortName("virtual");
        RunResult result;
        // Queued before readRadio, it fires from the event loop that readRadio runs: it presses
        // start, records the run's result and closes the transfer window.
        startTransferWhenShown(window, {}, [&result](TransferWindow &, const RunResult &r) { result = r; });
        window.readRadio();
        QVERIFY2(result.ok(), qPrintable(result.describe()));
        QVERIFY(ChannelFile::save(window.config(), fromWindow).ok());
    }

    // Splitting into lines makes a mismatch show the differing line; more than one line keeps two
    // empty files from passing as equal.
    const QList<QByteArray> expected = fileBytes(fromWindow).split('\n');
    QVERIFY(expected.size() > 1);
    QCOMPARE(fileBytes(fromCli).split('\n'), expected);
}

QTEST_MAIN(WindowAndCliTest)
#include "WindowAndCli_test.moc"
