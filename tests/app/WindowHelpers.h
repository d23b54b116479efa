#pragma once

#include "../support/TestFiles.h"
#include "app/MainWindow.h"
#include "ui/ChannelTablePage.h"
#include "ui/TransferWindow.h"
#include "ui/WritePreviewDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// The main window keeps its pages to itself; tests find them among its children.
template <typename Page> Page *pageOf(const MainWindow &window)
{
    return window.findChild<Page *>();
}

inline QTabWidget *pageControl(const MainWindow &window)
{
    return qobject_cast<QTabWidget *>(window.centralWidget());
}

// A write to a radio whose content the session knows first shows what it
// changes. Tests of other things write on: true when a preview was answered.
inline bool writeThroughPreview(const MainWindow &window)
{
    for (WritePreviewDialog *preview : window.findChildren<WritePreviewDialog *>()) {
        if (preview->isVisible() && preview->acceptButton()) {
            preview->acceptButton()->click();
            return true;
        }
    }
    return false;
}

// Once the transfer window is up: `prepare` may set its options, then start,
// and `started` may act on the running window (stop it at once). When the run
// is over `ended` sees the window (after the window's own handlers), and the
// window is closed. `answerFirst` answers a dialog that comes before the
// transfer window (a write's preview, a question about unsaved changes) and
// says whether there was one.
using TransferStep = std::function<void(TransferWindow &)>;
using TransferEnd = std::function<void(TransferWindow &, const RunResult &)>;
inline void startTransferWhenShown(MainWindow &window, const TransferStep &prepare, const TransferEnd &ended,
                                   const TransferStep &started = {}, const std::function<bool()> &answerFirst = {})
{
    QTimer::singleShot(0, &window, [&window, prepare, ended, started, answerFirst] {
        if (answerFirst && answerFirst())
            return startTransferWhenShown(window, prepare, ended, started, answerFirst);
        TransferWindow *transfer = nullptr;
        for (TransferWindow *candidate : window.findChildren<TransferWindow *>())
            transfer = candidate->isVisible() ? candidate : transfer;
        QVERIFY(transfer);
        if (prepare)
            prepare(*transfer);
        QObject::connect(transfer, &TransferWindow::runFinished, transfer, [transfer, ended](const RunResult &result) {
            if (ended)
                ended(*transfer, result);
            transfer->closeButton()->click();
        });
        transfer->startButton()->click();
        if (started)
            started(*transfer);
    });
}

// The window as a user with one band (400-470MHz) has it at start, with its
// settings file in `dir` and its language packs beside the programs; shown.
inline std::unique_ptr<MainWindow> showWindowWithOneBand(const QTemporaryDir &dir)
{
    const QString settings = dir.filePath(QStringLiteral("myini.ini"));
    writeFile(settings, "[list1_rx]\nlistcount=1\ncombo0=400-470MHz\nlistnow=0\n");
    auto window = std::make_unique<MainWindow>(settings);
    window->setExecutableDir(QStringLiteral(KESTRA_BIN_DIR));
    window->show();
    return window;
}

// The middle of a channel's cell in the channel grid.
inline QPoint cellCentre(const QTableView *grid, int column, int channel)
{
    return grid->visualRect(grid->model()->index(channel - 1, column)).center();
}

// A click on a channel's cell, as the user clicks it.
inline void clickCell(const MainWindow &window, int column, int channel)
{
    QTableView *grid = pageOf<ChannelTablePage>(window)->grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, column, channel));
}

// Answers the next file dialog with `path` once it is up, as a user typing
// the name would.
inline void answerFileDialogWith(const QString &path)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name || !dialog->isVisible())
            return;
        name->setText(path);
        // A file to open is taken only once the dialog has listed its folder: try again until it is.
        QMetaObject::invokeMethod(dialog, "accept");
        if (!dialog->isVisible())
            poll->deleteLater();
    });
    poll->start(10);
}

// The status bar's last operation without its time ("12:03:45  "), or what
// it shows instead when it has no time.
inline QString lastOperation(const MainWindow &window)
{
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  "));
    QString text = window.lastOperationPanel()->text();
    if (!time.match(text).hasMatch())
        return QStringLiteral("no time in: ") + text;
    return text.remove(time);
}
