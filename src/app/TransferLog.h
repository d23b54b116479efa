#pragma once

#include "link/LinkEngine.h"
#include "app/TransferController.h"

#include <QByteArray>
#include <QObject>
#include <mutex>

class MainWindow;
class QAction;
class QMenu;

// The window's transfer log. Every run is traced line for line as kestra-cli
// --trace traces it. With "keep a transfer log" (an option of the Options
// menu, remembered in the settings file) each trace is kept in the logs of
// the user's data folder; after a failed run the transfer window offers the
// trace, to read, to copy or to save.
class TransferLog : public QObject {
    Q_OBJECT
public:
    // Adds the option to the menu.
    TransferLog(MainWindow &window, QMenu *menu);

    QAction *keepAction() const { return m_keep; }
    bool keeps() const;
    void setKept(bool kept);
    // The option's caption in the window's language.
    void applyTexts();
    // The text of PackText `number` of the log's own, in the window's language.
    QString text(int number) const;
    const MainWindow &window() const { return m_window; }

    // Where a run starts: the job, tracing every run it makes. `caption`
    // names the command.
    TransferController::Run traced(const QString &caption, const QString &port, const LinkOptions &link, TransferController::Run run);
    // Where a run ends, on the window's thread: keeps the run's trace when
    // asked to, and after a failure offers it on `transferWindow`, once the
    // warning (or the verify's report) has been answered.
    void finished(const RunResult &result, QWidget *transferWindow);

private:
    MainWindow &m_window;
    QAction *m_keep;
    std::mutex m_mutex;
    QByteArray m_lastTrace; // of the run that ended last, until it is handed on
};
