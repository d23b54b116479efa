/*
 * Tests the transfer log through a whole main window that runs on a temporary settings file and
 * data folder. It checks three things: keeping a log of each run is off until its action is
 * triggered and the choice survives reopening the window, a failed run offers its log to show,
 * copy and save, and the log folder keeps only the newest logs. Each test gets a fresh directory
 * from init, with XDG_DATA_HOME pointed into it, and a window opened on the virtual port.
 */
#include "../support/TestFiles.h"
#include "app/ConfirmDialog.h"
#include "WindowHelpers.h"
#include "app/MainWindow.h"
#include "app/TransferController.h"
#include "app/TransferLog.h"
#include "app/TransferLogView.h"
#include "file/TransferLogFolder.h"
#include "link/VirtualRadio.h"
#include "link/TransferSession.h"
#include "ui/TransferWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>


class TransferLogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keepsALogOfEveryRunWhenAsked();
    void failedRunOffersItsLog();
    void folderKeepsTheNewest();

private:
    // Holds the settings file, the data folder and any saved logs; init replaces it, so no test
    // sees another's files.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("myini.ini")); }
    // A window as at a new start: the one before has written its settings.
    void openWindow()
    {
        // Reset first: assigning make_unique alone would build the new window before the old one
        // is destroyed, so the new one would read the settings file before the old one wrote it.
        m_window.reset();
        m_window = std::make_unique<MainWindow>(settingsPath());
        m_window->setExecutableDir(QStringLiteral(KESTRA_BIN_DIR));
        m_window->show();
        m_window->choosePortName(QStringLiteral("virtual"));
    }
};

void TransferLogTest::init()
{
    // The window goes before its directory is replaced, since its settings file lives there.
    m_window.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    // Set before the window opens, so the application's log folder lands inside the temporary
    // directory; the first check of keepsALogOfEveryRunWhenAsked relies on this.
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("data")).toLocal8Bit());
    openWindow();
}

void TransferLogTest::keepsALogOfEveryRunWhenAsked()
{
    const TransferLogFolder folder = TransferLogFolder::forApplication();
    QVERIFY(folder.folder().startsWith(m_dir->path()));
    RunResult result;
    // Copies the run's result out of the transfer window callback so it can be checked after
    // readRadio or writeRadio returns.
    const auto keepResult = [&result](TransferWindow &, const RunResult &r) { result = r; };
    // Keeping starts off, so a successful read leaves the folder empty.
    QVERIFY(!m_window->transferLog().keeps());
    startTransferWhenShown(*m_window, {}, keepResult);
    m_window->readRadio();
    QVERIFY(result.ok());
    QCOMPARE(folder.logs(), QStringList());

    // Asked for, and remembered from one start to the next.
    m_window->transferLog().keepAction()->trigger();
    openWindow();
    QVERIFY(m_window->transferLog().keeps());
    startTransferWhenShown(*m_window, {}, keepResult);
    m_window->writeRadio();
    QVERIFY(result.ok());
    const QStringList logs = folder.logs();
    QCOMPARE(logs.size(), 1);
    // One run gives exactly one log, read as UTF-8: a header naming the operation and port, the
    // port-open event at time 0.0, the 16-byte write and the end line.
    const QString log = QString::fromUtf8(fileBytes(QDir(folder.folder()).filePath(logs[0])));
    QVERIFY2(log.startsWith(QStringLiteral("# kestra: 频率写入 on virtual, ")), qPrintable(log.left(200)));
    QVERIFY(log.contains(QRegularExpression(QStringLiteral(R"(\n +0\.0  -  +port open\n)"))));
    QVERIFY(log.contains(QLatin1String("write 0310 (16 bytes)")));
    QVERIFY(log.endsWith(QLatin1String("run ended: done\n")));
    // A successful run does not open the log view, even with keeping on.
    QVERIFY(!m_window->findChild<TransferLogView *>());

    m_window->transferLog().keepAction()->trigger();
    openWindow();
    QVERIFY(!m_window->transferLog().keeps());
}

// After a failed run, once its warning is answered, the transfer window
// offers the log: to show, to copy, to save.
void TransferLogTest::failedRunOffersItsLog()
{
    // With the virtual radio silent the handshake gets no reply, so the run fails with
    // NoIdentification.
    m_window->findChild<TransferController *>()->session().virtualRadio().faults().silent = true;
    QString shown, copied, message;
    // Starts true, so the check after the run fails if the callback never ran.
    bool offeredWithTheWarning = true;
    QByteArray saved;
    const QString savePath = m_dir->filePath(QStringLiteral("saved.log"));
    startTransferWhenShown(*m_window, {}, [&](TransferWindow &transfer, const RunResult &result) {
        QCOMPARE(result.error.code, ErrorCode::NoIdentification);
        QVERIFY(m_window->confirmDialog()->isVisible());
        // Recorded while the warning is still up, before OK is clicked: the view must appear only
        // after the warning is answered.
        offeredWithTheWarning = transfer.findChild<TransferLogView *>() && transfer.findChild<TransferLogView *>()->isVisible();
        m_window->confirmDialog()->okButton()->click();
        auto *view = transfer.findChild<TransferLogView *>();
        QVERIFY(view && view->isVisible());
        message = view->message();
        QVERIFY(!view->logText()->isVisible());
        view->showButton()->click();
        QVERIFY(view->logText()->isVisible());
        shown = view->logText()->toPlainText();
        view->copyButton()->click();
        copied = QGuiApplication::clipboard()->text();
        QVERIFY(view->saveTo(savePath));
        saved = fileBytes(savePath);
        // Saving into a folder that does not exist returns false and replaces the view's message
        // with an error text.
        QVERIFY(!view->saveTo(m_dir->filePath(QStringLiteral("missing/saved.log"))));
        QVERIFY(view->message().startsWith(QStringLiteral("记录无法保存：")));
        view->closeButton()->click();
    });
    m_window->readRadio();
    QVERIFY(!offeredWithTheWarning);
    QCOMPARE(message, QStringLiteral("传输失败。通信记录列出了收发的每一帧及其含义，可帮助查明电缆或电台的问题。"));
    QVERIFY2(shown.contains(QLatin1String("handshake try 6 of 6")), qPrintable(shown));
    QVERIFY(shown.contains(QRegularExpression(QStringLiteral("<  +no reply\n"))));
    QVERIFY(shown.contains(QLatin1String("end command")));
    QCOMPARE(copied, shown);
    QCOMPARE(QString::fromUtf8(saved), shown);
}

void TransferLogTest::folderKeepsTheNewest()
{
    // A folder of its own, apart from the application's, so keep and logs are tested alone.
    const TransferLogFolder folder(m_dir->filePath(QStringLiteral("logs")));
    QVERIFY(QDir().mkpath(folder.folder()));
    QFile other(QDir(folder.folder()).filePath(QStringLiteral("notes.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    const QDateTime start(QDate(2026, 1, 2), QTime(3, 4, 5));
    QString first, path;
    // Writes two more logs than are kept, two per second: i/2 gives i=0 and 1 the start second,
    // i=2 and 3 the next second, and so on.
    for (int i = 0; i < TransferLogFolder::KeptCount + 2; ++i) {
        // Two logs in the same millisecond get a number.
        const QDateTime when = start.addSecs(i / 2);
        QVERIFY(folder.keep(QByteArray::number(i), &path, when).ok());
        QCOMPARE(fileBytes(path), QByteArray::number(i));
        if (i == 1)
            QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("20260102-030405-000_2.log"));
    }
    // logs lists the newest first. The last log written comes first, and the oldest left is i=2,
    // the first log of the second second, which has no suffix; i=0 and i=1 were deleted.
    const QStringList logs = folder.logs();
    QCOMPARE(logs.size(), TransferLogFolder::KeptCount);
    QCOMPARE(logs.first(), QFileInfo(path).fileName());
    QCOMPARE(logs.last(), QStringLiteral("20260102-030406-000.log"));
    // Pruning leaves files that are not logs alone.
    QVERIFY(other.exists());
}

QTEST_MAIN(TransferLogTest)
#include "TransferLog_test.moc"
