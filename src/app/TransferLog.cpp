/*
 * Adds the "keep a transfer log" option and traces runs. traced wraps each run so that the worker
 * records a trace and stores its text under a mutex. finished, on the window's thread, takes that
 * text, keeps it when the option is checked, and offers it after a failure. Only the last trace is
 * held, so each wrapped run must be followed by its own finished.
 */
#include "app/TransferLog.h"

#include "app/ConfirmDialog.h"
#include "app/MainWindow.h"
#include "app/TransferLogView.h"
#include "file/TransferLogFolder.h"
#include "link/TransferTrace.h"
#include "model/PackText.h"
#include "ui/PackCaptions.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QMenu>


TransferLog::TransferLog(MainWindow &window, QMenu *menu) : QObject(&window), m_window(window)
{
    m_keep = menu->addAction(text(PackText::KeepTransferLog));
    m_keep->setCheckable(true);
}

bool TransferLog::keeps() const
{
    return m_keep->isChecked();
}

void TransferLog::setKept(bool kept)
{
    m_keep->setChecked(kept);
}

void TransferLog::applyTexts() { m_keep->setText(text(PackText::KeepTransferLog)); }

QString TransferLog::text(int number) const { return m_window.messageTexts().text(number); }

TransferController::Run TransferLog::traced(const QString &caption, const QString &port, const LinkOptions &link, TransferController::Run job)
{
    const QString command = withoutMnemonic(caption);
    // The returned run executes on the worker thread, with the caption, port and options captured
    // by value.
    return [this, command, port, link, job = std::move(job)](RunControl &control) {
        TransferTrace trace;
        trace.begin(QStringLiteral("kestra: %1 on %2, %3, %4")
                        .arg(command, port, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                             linkSettingsText(link)));
        // The hook is set only for the job's duration and cleared before the trace is finished.
        control.trace = trace.hook();
        const RunResult result = job(control);
        control.trace = nullptr;
        trace.finish(result);
        // The lock guards m_lastTrace, written here on the worker and taken in finished on the
        // window's thread.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_lastTrace = trace.text();
        return result;
    };
}

void TransferLog::finished(const RunResult &result, QWidget *transferWindow)
{
    QByteArray trace;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Taking the trace empties it, so a second finished for the same run finds nothing and
        // returns.
        trace = std::exchange(m_lastTrace, QByteArray());
    }
    if (trace.isEmpty())
        return;
    QString keptAt;
    if (keeps()) {
        if (const Error error = TransferLogFolder::forApplication().keep(trace, &keptAt); error.failed())
            qWarning("the transfer log was not kept: %s", qPrintable(error.text()));
    }
    // Successful and cancelled runs may be kept but are not offered.
    if (result.ok() || result.cancelled())
        return;
    auto *view = new TransferLogView(*this, trace, keptAt, transferWindow);
    view->setAttribute(Qt::WA_DeleteOnClose);
    // The warning, or the verify's report, is read first.
    QDialog *first = m_window.confirmDialog();
    if (!first->isVisible())
        first = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (first && first != transferWindow)
        connect(first, &QDialog::finished, view, &QDialog::open, Qt::SingleShotConnection);
    else
        view->open();
}
