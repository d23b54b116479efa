/*
 * Runs one read or write at a time. read and write check the port, build a Transfer of three steps
 * and open the modal transfer window. Its start button calls start, which runs the "starting" step
 * here, then the procedure on a worker thread; finish, queued back to this thread, calls "ended"
 * and reports. The Transfer, port, caption, control and result are members shared by start and
 * finish, and m_thread keeps a second run from starting. Each read's image or write's WriteRun
 * lives in the Transfer's lambdas, so start pressed again reruns it.
 */
#include "app/TransferController.h"

#include "app/ErrorReport.h"
#include "file/BackupStore.h"
#include "link/ReadProcedure.h"
#include "link/SafeWrite.h"
#include "link/TransferSession.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"
#include "ui/TransferWindow.h"

#include <QCheckBox>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Milliseconds as seconds with one decimal: 10234 gives "10.2".
QString seconds(qint64 ms) { return QString::number(double(ms) / 1000.0, 'f', 1); }

// Two texts in one line, as the status bar shows them.
QString joined(const QString &first, const QString &second) { return second.isEmpty() ? first : first + QStringLiteral("  ") + second; }

} // namespace

// One write, from its encoding to the end of its last run; the transfer
// window may start it again.
struct TransferController::WriteRun {
    // Encoded once in write; every run started from the same window sends this plan.
    WritePlan plan;
    // Set as each run starts.
    std::optional<MemoryImage> known;
    // Rebuilt by startWrite at each run from the check boxes' states.
    WriteSafeguards guards;
    // Found by the run.
    SafeWriteOutcome outcome;
};

// The session is owned here, so what it knows a radio holds lasts from one transfer to the next.
TransferController::TransferController(RadioConfig &config, const MessageTexts &texts, QWidget *window)
    : QObject(window), m_config(config), m_texts(texts), m_window(window), m_session(std::make_unique<TransferSession>())
{
}

TransferController::~TransferController()
{
    // A run still on its thread is asked to cancel and waited for, so the worker never uses a
    // destroyed controller.
    if (m_thread) {
        m_control.cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

void TransferController::read(const QString &port, const QString &caption)
{
    // Emitted before the port check, so the table's pending edit is committed even when the read
    // goes no further.
    emit aboutToStart();
    // A port that is not ready is reported through refuse, and no window opens.
    if (!portReady(Direction::Read, port))
        return;
    // What the transfer window works out when it is shown, for a read too.
    applyFirstBandChannel(m_config);

    // Shared by both steps: the worker fills it, and readEnded reads it on this thread once the
    // thread has finished.
    auto image = std::make_shared<MemoryImage>();
    Transfer transfer;
    transfer.direction = Direction::Read;
    transfer.procedure = [image](LinkEngine &engine) {
        *image = MemoryImage();
        readProcedure(engine, *image);
    };
    transfer.ended = [this, image](RunResult &result) { return readEnded(*image, result); };
    showWindow(transfer, port, caption);
}

TransferController::Ending TransferController::readEnded(const MemoryImage &image, RunResult &result)
{
    // A failed or cancelled read leaves the session, the configuration and the backups as they
    // were.
    if (!result.ok())
        return {};
    // The session learns what the radio holds even when that cannot be decoded below.
    m_session->setKnownContent(m_port, image);
    // The configuration changes only now, when every block has arrived.
    const CodecStatus applied = applyImage(image, m_config);
    // What the radio held is kept even when it cannot be shown: that is when it is needed most.
    const Error kept = BackupStore::forApplication().keep(ReadBackup, image, applied ? &m_config : nullptr);
    // A decode failure turns the completed run into a failed one; finish then reports
    // result.error.
    if (!applied) {
        result.error = applied.error;
        return {};
    }
    emit readDone(image);
    // A backup that could not be kept does not fail the read.
    return {kept.failed() ? joined(m_texts.text(PackText::ReadBackupFailedText), kept.text()) : QString()};
}

void TransferController::write(const QString &port, const QString &caption)
{
    emit aboutToStart();
    if (!portReady(Direction::Write, port))
        return;
    // The window is modal, so the configuration cannot change between this
    // encoding and the run; a value that cannot be encoded stops us here,
    // before anything reaches the radio.
    const CodecResult<WritePlan> encoded = encodeWriteBlocks(m_config, applyFirstBandChannel(m_config));
    // An encoding error is reported like a port failure, and no window opens.
    if (!encoded) {
        refuse(Direction::Write, encoded.error);
        return;
    }
    // Without a preview set, the write goes straight to its window.
    if (m_beforeWrite && !m_beforeWrite(port, encoded.value))
        return;

    // Shared like the read's image: startWrite fills the guards, the worker writes the outcome,
    // writeEnded reads both.
    auto write = std::make_shared<WriteRun>();
    write->plan = encoded.value;
    Transfer transfer;
    transfer.direction = Direction::Write;
    // Runs on this thread before the worker starts, so each run takes the check boxes as they are
    // at that moment.
    transfer.starting = [this, write] { startWrite(*write); };
    transfer.procedure = [write](LinkEngine &engine) { safeWriteProcedure(engine, write->plan, write->guards, write->outcome); };
    transfer.ended = [this, write](RunResult &result) { return writeEnded(*write, result); };
    showWindow(transfer, port, caption);
}

void TransferController::startWrite(WriteRun &write)
{
    // Taken per run, since an earlier run from this same window may have changed what the session
    // knows.
    write.known = m_session->knownContent(m_port);
    // Reset so nothing found by an earlier run of this write carries into the next.
    write.outcome = SafeWriteOutcome();
    write.guards = WriteSafeguards();
    write.guards.verify = m_verify;
    if (m_backupFirst) {
        // What this session knows the radio holds needs no second read.
        write.guards.known = write.known;
        // The transfer window is modal: the configuration does not change while the run decodes with it.
        write.guards.keepBefore = [context = &m_config](const MemoryImage &image) {
            return BackupStore::forApplication().keepDecoded(BeforeWriteBackup, image, *context);
        };
    }
}

TransferController::Ending TransferController::writeEnded(WriteRun &write, RunResult &result)
{
    // The session is updated whatever the result; contentAfterWrite derives it from what was
    // known, the plan and the outcome.
    m_session->setKnownContent(m_port, contentAfterWrite(write.known, write.plan, write.outcome));
    // A backup failure is checked first and told with its own message; told = true keeps finish
    // from showing a second dialog.
    if (write.outcome.backupFailed()) {
        emit warned(joined(m_texts.text(PackText::WriteBackupFailedText), result.error.text()), result.error);
        return {QString(), true};
    }
    // A verify mismatch gets its report of differences instead of the warning dialog.
    if (result.error.code == ErrorCode::VerifyFailed) {
        emit verifyFailed(verifyDifferences(write.known, write.plan, write.outcome, m_config));
        return {QString(), true};
    }
    if (!result.ok())
        return {};
    emit writeDone(write.plan);
    // The note says "verified" only when the outcome holds a read-back.
    return {write.outcome.readBack ? m_texts.text(PackText::VerifiedText) : QString()};
}

bool TransferController::portReady(Direction direction, const QString &port)
{
    // A port error goes both to the warning dialog and to the status bar.
    const Error error = m_session->checkPort(port);
    if (error.failed())
        refuse(direction, error);
    return error.ok();
}

void TransferController::refuse(Direction direction, const Error &error)
{
    emit failed(error);
    emit reported(failure(direction, error));
}

void TransferController::showWindow(const Transfer &transfer, const QString &port, const QString &caption)
{
    // The window lives in this frame; exec runs a local event loop until it closes, and start and
    // finish run inside it.
    TransferWindow window(m_window);
    window.prepare(caption, transfer.direction == Direction::Read ? m_texts.ReadButtonText : m_texts.WriteButtonText);
    window.setCloseText(m_texts.CloseButtonText);
    window.setStopText(m_texts.StopButtonText);
    window.setStatusText(m_texts.StatusText);
    connect(&window, &TransferWindow::startRequested, this, &TransferController::start);
    connect(&window, &TransferWindow::stopRequested, this, [this] { m_control.cancel = true; });
    if (transfer.direction == Direction::Write)
        window.addOptions(writeOptions());

    // Kept for start, which may be called again each time the window's start button is pressed.
    m_transfer = transfer;
    m_port = port;
    m_caption = caption;
    m_transferWindow = &window;
    window.exec();
    // Cleared so progress or a finish that arrives after the window has closed leaves it alone.
    m_transferWindow = nullptr;
}

void TransferController::start()
{
    // A start while a run is still on the thread is ignored.
    if (m_thread)
        return;
    m_transferWindow->showStarted();
    if (m_transfer.starting)
        m_transfer.starting();
    m_control.cancel = false;
    // Called on the worker thread; the count is posted to this thread, which alone touches the
    // window.
    m_control.progress = [this](int count) {
        QMetaObject::invokeMethod(
            this,
            [this, count] {
                if (m_transferWindow)
                    m_transferWindow->showProgress(count);
            },
            Qt::QueuedConnection);
    };
    LinkOptions options;
    options.commMode = m_config.commMode();
    m_elapsed.start();
    Run run = [this, options](RunControl &control) { return m_session->run(m_port, options, control, m_transfer.procedure); };
    // With a wrapper set, the run actually executed is the one it returns, given the caption, port
    // and options.
    if (m_wrapRun)
        run = m_wrapRun(m_caption, m_port, options, run);
    // The run, port included, happens on the worker thread.
    m_thread = QThread::create([this, run] { m_result = run(m_control); });
    // Queued, so finish runs on this thread once the worker has returned.
    connect(m_thread, &QThread::finished, this, &TransferController::finish, Qt::QueuedConnection);
    m_thread->start();
}

void TransferController::finish()
{
    // wait makes sure the thread has fully returned before it is deleted and a new run may start.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    const qint64 elapsedMs = m_elapsed.elapsed();

    RunResult result = m_result;
    // ended may change the result, as when a read that cannot be decoded becomes a failure.
    const Ending ending = m_transfer.ended(result);
    // A run that succeeds shows no message; a cancelled one needs none.
    if (!result.ok() && !result.cancelled() && !ending.told)
        emit failed(result.error);
    // With a note, the two are joined by two spaces: "24 channels read in 10.2 s" and then the
    // note.
    const QString text = joined(outcome(m_transfer.direction, result, elapsedMs), ending.note);
    emit reported(text);
    // Emitted before showFinished, while the window is still open, so the log can be offered on
    // it.
    emit runEnded(result, m_transferWindow);
    if (m_transferWindow)
        m_transferWindow->showFinished(result, text);
}

QWidget *TransferController::writeOptions()
{
    // Each box starts from its current state and writes straight back to it; startWrite reads the
    // states at every start.
    auto *options = new QWidget;
    auto *verify = new QCheckBox(m_texts.text(PackText::VerifyAfterWriting));
    auto *backup = new QCheckBox(m_texts.text(PackText::BackupBeforeWriting));
    verify->setObjectName(QStringLiteral("verifyAfterWriting"));
    backup->setObjectName(QStringLiteral("backupBeforeWriting"));
    verify->setChecked(m_verify);
    backup->setChecked(m_backupFirst);
    connect(verify, &QCheckBox::toggled, this, [this](bool on) { m_verify = on; });
    connect(backup, &QCheckBox::toggled, this, [this](bool on) { m_backupFirst = on; });
    auto *column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(verify);
    column->addWidget(backup);
    return options;
}

QString TransferController::outcome(Direction direction, const RunResult &result, qint64 elapsedMs) const
{
    const bool reading = direction == Direction::Read;
    // With 24 channels in use and 10234 ms, the text gets "24" and "10.2".
    if (result.ok())
        return m_texts.text(reading ? PackText::ChannelsRead : PackText::ChannelsWritten)
            .arg(QString::number(m_config.channelsInUse()), seconds(elapsedMs));
    if (result.cancelled())
        return m_texts.text(reading ? PackText::ReadCancelled : PackText::WriteCancelled);
    // The failing address goes into the cause; failure is otherwise given -1.
    return failure(direction, result.error, result.address);
}

QString TransferController::failure(Direction direction, const Error &error, int address) const
{
    return m_texts.text(direction == Direction::Read ? PackText::ReadFailed : PackText::WriteFailed)
        .arg(failureCause(error, m_texts, address));
}
