#pragma once

#include "app/MessageTexts.h"
#include "file/ImageDiff.h"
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
// says how it went. Every read is kept as a backup; a write may keep what it
// replaces first and read back what it wrote, as the transfer window's check
// boxes say. The session remembers what each radio holds as far as it has
// seen it.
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

    // Called with the port and the encoded write before the transfer window
    // opens (to show what it changes); returning false stops the write with
    // nothing sent.
    using WriteCheck = std::function<bool(const QString &port, const WritePlan &plan)>;
    void setBeforeWrite(WriteCheck check) { m_beforeWrite = std::move(check); }

    // A run on the worker thread, and what may wrap it (the transfer log
    // traces it): given the command's caption, the port and the link options.
    using Run = std::function<RunResult(RunControl &control)>;
    using RunWrapper = std::function<Run(const QString &caption, const QString &port, const LinkOptions &options, Run run)>;
    void setRunWrapper(RunWrapper wrap) { m_wrapRun = std::move(wrap); }

    // Its virtual radio keeps what was written to it until the window closes.
    TransferSession &session() { return *m_session; }

    // The write's check boxes: read back every block written (on at first),
    // and keep what the radio holds as a backup before writing.
    bool verifiesWrites() const { return m_verify; }
    void setVerifiesWrites(bool on) { m_verify = on; }
    bool keepsBackupFirst() const { return m_backupFirst; }
    void setKeepsBackupFirst(bool on) { m_backupFirst = on; }

signals:
    // Before the port check: the window commits a half-typed cell
    // (sendallcell) and closes its in-place editors.
    void aboutToStart();
    // A failure for the warning dialog.
    void failed(const Error &error);
    // A failure that has a message of its own.
    void warned(const QString &message, const Error &error);
    // A verify found the radio holding something else than was written;
    // instead of failed.
    void verifyFailed(const ImageDiff &differences);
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
    struct WriteRun;
    // What a run adds to its outcome; `told`: it has told the user of a failure itself.
    struct Ending {
        QString note;
        bool told = false;
    };
    // What happens here as each run starts, what runs on the worker thread,
    // and what follows here after each run (which may still fail it).
    struct Transfer {
        Direction direction = Direction::Read;
        std::function<void()> starting;
        Procedure procedure;
        std::function<Ending(RunResult &result)> ended;
    };

    Ending readEnded(const MemoryImage &image, RunResult &result);
    void startWrite(WriteRun &write);
    Ending writeEnded(WriteRun &write, RunResult &result);
    QWidget *writeOptions();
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
    // The check boxes' states; each run takes them as it starts.
    bool m_verify = true;
    bool m_backupFirst = false;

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
