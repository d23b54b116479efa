#include "app/TransferController.h"

#include "app/ErrorReport.h"
#include "link/ReadProcedure.h"
#include "link/TransferSession.h"
#include "link/WriteProcedure.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"
#include "ui/TransferWindow.h"

#include <QThread>

namespace {

int channelsInUse(const RadioConfig &config)
{
    int count = 0;
    for (int n = 1; n <= ChannelCount; ++n)
        count += config.channel(n).isEmpty() ? 0 : 1;
    return count;
}

QString seconds(qint64 ms) { return QString::number(double(ms) / 1000.0, 'f', 1); }

} // namespace

TransferController::TransferController(RadioConfig &config, const MessageTexts &texts, QWidget *window)
    : QObject(window), m_config(config), m_texts(texts), m_window(window), m_session(std::make_unique<TransferSession>())
{
}

TransferController::~TransferController()
{
    if (m_thread) {
        m_control.cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

void TransferController::read(const QString &port, const QString &caption)
{
    emit aboutToStart();
    if (!portReady(Direction::Read, port))
        return;
    // What the transfer window works out when it is shown, for a read too.
    applyFirstBandChannel(m_config);

    auto image = std::make_shared<MemoryImage>();
    Transfer transfer;
    transfer.direction = Direction::Read;
    transfer.procedure = [image](LinkEngine &engine) {
        *image = MemoryImage();
        readProcedure(engine, *image);
    };
    transfer.succeeded = [this, image] {
        // The configuration changes only now, when every block has arrived.
        const CodecStatus applied = applyImage(*image, m_config);
        if (applied)
            emit readDone(*image);
        return applied.error;
    };
    showWindow(transfer, port, caption);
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
    if (!encoded) {
        refuse(Direction::Write, encoded.error);
        return;
    }
    if (m_beforeWrite && !m_beforeWrite(encoded.value))
        return;

    auto plan = std::make_shared<const WritePlan>(encoded.value);
    Transfer transfer;
    transfer.direction = Direction::Write;
    transfer.procedure = [plan](LinkEngine &engine) { writeProcedure(engine, *plan); };
    transfer.succeeded = [this, plan] {
        emit writeDone(*plan);
        return Error();
    };
    showWindow(transfer, port, caption);
}

bool TransferController::portReady(Direction direction, const QString &port)
{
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
    TransferWindow window(m_window);
    window.prepare(caption, transfer.direction == Direction::Read ? m_texts.ReadButtonText : m_texts.WriteButtonText);
    window.setCloseText(m_texts.CloseButtonText);
    window.setStopText(m_texts.StopButtonText);
    window.setStatusText(m_texts.StatusText);
    connect(&window, &TransferWindow::startRequested, this, &TransferController::start);
    connect(&window, &TransferWindow::stopRequested, this, [this] { m_control.cancel = true; });

    m_transfer = transfer;
    m_port = port;
    m_caption = caption;
    m_transferWindow = &window;
    window.exec();
    m_transferWindow = nullptr;
}

void TransferController::start()
{
    if (m_thread)
        return;
    m_transferWindow->showStarted();
    m_control.cancel = false;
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
    if (m_wrapRun)
        run = m_wrapRun(m_caption, m_port, options, run);
    // The run, port included, happens on the worker thread.
    m_thread = QThread::create([this, run] { m_result = run(m_control); });
    connect(m_thread, &QThread::finished, this, &TransferController::finish, Qt::QueuedConnection);
    m_thread->start();
}

void TransferController::finish()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    const qint64 elapsedMs = m_elapsed.elapsed();

    RunResult result = m_result;
    if (result.ok())
        result.error = m_transfer.succeeded();
    // A run that succeeds shows no message; a cancelled one needs none.
    if (!result.ok() && !result.cancelled())
        emit failed(result.error);
    const QString text = outcome(m_transfer.direction, result, elapsedMs);
    emit reported(text);
    emit runEnded(result, m_transferWindow);
    if (m_transferWindow)
        m_transferWindow->showFinished(result, text);
}

QString TransferController::outcome(Direction direction, const RunResult &result, qint64 elapsedMs) const
{
    const bool reading = direction == Direction::Read;
    if (result.ok())
        return m_texts.text(reading ? PackText::ChannelsRead : PackText::ChannelsWritten)
            .arg(QString::number(channelsInUse(m_config)), seconds(elapsedMs));
    if (result.cancelled())
        return m_texts.text(reading ? PackText::ReadCancelled : PackText::WriteCancelled);
    return failure(direction, result.error, result.address);
}

QString TransferController::failure(Direction direction, const Error &error, int address) const
{
    return m_texts.text(direction == Direction::Read ? PackText::ReadFailed : PackText::WriteFailed)
        .arg(failureCause(error, m_texts, address));
}
