#pragma once

#include "link/LinkEngine.h"
#include "link/RunResult.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

// The small modal window in which a read or a write runs: the start button
// runs the transfer on a worker thread, the gauge follows its progress (0 to
// 218), the stop button cancels it between two exchanges, and the window
// cannot be closed while a run is on.
class TransferWindow : public QDialog {
    Q_OBJECT
public:
    // The whole run; called on the worker thread.
    using Job = std::function<RunResult(RunControl &)>;

    explicit TransferWindow(QWidget *parent = nullptr);
    ~TransferWindow() override;

    // Caption, start-button text and what the start button runs.
    void prepare(const QString &caption, const QString &startText, Job job);
    void setCloseText(const QString &text);
    void setStopText(const QString &text);
    // Shown after five spaces, as the main window's status bar does.
    void setStatusText(const QString &text);

    bool isRunning() const { return m_thread != nullptr; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *closeButton() const { return m_close; }
    QProgressBar *gauge() const { return m_gauge; }

public slots:
    void start();
    void stop();
    void reject() override;

signals:
    // On the window's thread, once the run has ended and the start button is enabled again.
    void runFinished(const RunResult &result);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void finish();

    QProgressBar *m_gauge;
    QPushButton *m_start;
    QPushButton *m_stop;
    QPushButton *m_close;
    QLabel *m_status;
    Job m_job;
    RunControl m_control;
    RunResult m_result;
    QThread *m_thread = nullptr;
};
