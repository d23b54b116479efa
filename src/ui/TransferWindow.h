#pragma once

#include "link/RunResult.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The small modal window in which a read or a write runs. It shows the run
// and forwards the user's start and stop; whoever runs the transfer tells it
// how far the run has come and how it ended. It cannot be closed while a run
// is on.
class TransferWindow : public QDialog {
    Q_OBJECT
public:
    explicit TransferWindow(QWidget *parent = nullptr);

    // Caption (a menu command's, shown without its "&" marker) and start-button text.
    void prepare(const QString &caption, const QString &startText);
    void setCloseText(const QString &text);
    void setStopText(const QString &text);
    // Shown after five spaces, as the main window's status bar does.
    void setStatusText(const QString &text);

    // Choices for this kind of run (the write's check boxes), under the
    // outcome; they cannot be changed while a run is on.
    void addOptions(QWidget *options);

    // A run has started: start disabled, stop enabled, the gauge empty and
    // the last outcome gone.
    void showStarted();
    // ProgressCount, 0 to 218.
    void showProgress(int count);
    // The run is over; `outcome` says what happened. After success the gauge
    // is full, after a cancel it is empty again, after a failure it stays
    // where the run stopped and turns red. Then runFinished.
    void showFinished(const RunResult &result, const QString &outcome);

    QPushButton *startButton() const { return m_start; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *closeButton() const { return m_close; }
    QProgressBar *gauge() const { return m_gauge; }
    QString outcome() const;

public slots:
    void reject() override;

signals:
    void startRequested();
    void stopRequested();
    // Once the outcome is shown and the start button is enabled again.
    void runFinished(const RunResult &result);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setFailed(bool failed);

    QProgressBar *m_gauge;
    QLabel *m_outcome;
    QPushButton *m_start;
    QPushButton *m_stop;
    QPushButton *m_close;
    QLabel *m_status;
    QWidget *m_options = nullptr;
    bool m_running = false;
};
