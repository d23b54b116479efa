#pragma once

#include "app/MessageTexts.h"
#include "link/LinkEngine.h"
#include "link/TransferRun.h"
#include "model/MemoryImage.h"
#include "model/WriteEncoder.h"

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <memory>

class QThread;
class QWidget;
class RadioConfig;
class TransferSession;
class TransferWindow;

// Reads and writes the radio for the main window: checks the port, encodes a
// write before anything is shown, runs the transfer in the transfer window
// on a worker thread, applies what was read once all of it has arrived, and
// says how it went.
class TransferController : public QObject {
    Q_OBJECT
public:
    // Transfers of `config`; their windows open over `window`.
    TransferController(RadioConfig &config, const MessageTexts &texts, QWidget *window);
    ~TransferController() override;

    // The read and write commands. `port` is COM1 to COM4, a device path or
    // "virtual"; `caption` is the command's menu caption.
    void read(const QString &port, const QString &caption);
    void write(const QString &port, const QString &caption);

    // Called with the encoded write before the transfer window opens (to
    // preview it, to keep a backup); returning false stops the write with
    // nothing sent.
    using WriteCheck = std::function<bool(const WritePlan &plan)>;
    void setBeforeWrite(WriteCheck check) { m_beforeWrite = std::move(check); }

    // A run on the worker thread, and what may wrap it (the transfer log
    // traces it): given the command's caption, the port and the link options.
    using Run = std::function<RunResult(RunControl &control)>;
    using RunWrapper = std::function<Run(const QString &caption, const QString &port, const LinkOptions &options, Run run)>;
    void setRunWrapper(RunWrapper wrap) { m_wrapRun = std::move(wrap); }

    // Its virtual radio keeps what was written to it until the window closes.
    TransferSession &session() { return *m_session; }

signals:
    // Before the port check: the window commits a half-typed cell
    // (sendallcell) and closes its in-place editors.
    void aboutToStart();
    // A failure for the warning dialog.
    void failed(const Error &error);
    // What happened, for the status bar: "24 channels read in 10.2 s".
    void reported(const QString &what);
    // After a read whose configuration has been applied, and after a write
    // the radio took whole.
    void readDone(const MemoryImage &image);
    void writeDone(const WritePlan &plan);
    // Every run's end, whatever its result, with the transfer window still open.
    void runEnded(const RunResult &result, QWidget *transferWindow);

private:
    enum class Direction { Read, Write };
    // What runs on the worker thread, and what follows a successful run here.
    struct Transfer {
        Direction direction = Direction::Read;
        Procedure procedure;
        std::function<Error()> succeeded;
    };

    bool portReady(Direction direction, const QString &port);
    void showWindow(const Transfer &transfer, const QString &port, const QString &caption);
    void start();
    void finish();
    void refuse(Direction direction, const Error &error);
    QString outcome(Direction direction, const RunResult &result, qint64 elapsedMs) const;
    QString failure(Direction direction, const Error &error, int address = -1) const;

    RadioConfig &m_config;
    const MessageTexts &m_texts;
    QWidget *m_window;
    std::unique_ptr<TransferSession> m_session;
    WriteCheck m_beforeWrite;
    RunWrapper m_wrapRun;

    // The transfer whose window is open, and its run.
    TransferWindow *m_transferWindow = nullptr;
    Transfer m_transfer;
    QString m_port;
    QString m_caption;
    RunControl m_control;
    RunResult m_result;
    QThread *m_thread = nullptr;
    QElapsedTimer m_elapsed;
};
