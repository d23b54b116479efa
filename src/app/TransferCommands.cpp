#include "app/MainWindow.h"

#include "app/TransferLog.h"
#include "link/ReadProcedure.h"
#include "link/TransferSession.h"
#include "link/WriteProcedure.h"
#include "model/HexText.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"
#include "model/WriteEncoder.h"
#include "ui/ChannelTablePage.h"
#include "ui/DtmfPage.h"
#include "ui/TransferWindow.h"

#include <QAction>
#include <QTabWidget>
#include <memory>

namespace {

QString failureMessage(const MessageTexts &texts, const RunResult &result)
{
    if (result.address < 0)
        return texts.TransferErrorText;
    return QStringLiteral("%1  [%2]").arg(texts.TransferErrorText, hexNumber(result.address, 4));
}

// The read and write commands share one launch: commit the table, test the
// port, then the modal transfer window. `prepare` runs once the port check
// has passed and FirstBandChannel is worked out; a message from it is shown
// instead of the window. `procedure` runs on the worker thread, `succeeded`
// on this thread after a successful run.
void launchTransfer(MainWindow &window, QAction *command, const QString &startText, const Procedure &procedure,
                    const std::function<void()> &succeeded,
                    const std::function<QString(int firstBandChannel)> &prepare = {})
{
    window.pages()->setCurrentIndex(ChannelTablePageIndex);
    window.channelTablePage()->commitEditors();

    TransferSession &session = window.transferSession();
    const QString port = window.portName();
    if (session.checkPort(port).failed()) {
        window.showWarning(window.messageTexts().PortErrorText);
        return;
    }

    // What the window works out when it is shown; the write needs it.
    const int firstBand = applyFirstBandChannel(window.config());
    if (prepare) {
        const QString refusal = prepare(firstBand);
        if (!refusal.isEmpty()) {
            window.showWarning(refusal);
            return;
        }
    }

    window.dtmfPage()->hideCallListEditor();

    LinkOptions options;
    options.commMode = window.config().commMode();

    TransferWindow transfer(&window);
    TransferLog &log = window.transferLog();
    // The run, port included, happens on the transfer window's worker thread.
    const TransferWindow::Job run = [&session, port, options, procedure](RunControl &control) {
        return session.run(port, options, control, procedure);
    };
    transfer.prepare(command->text(), startText, log.traced(command->text(), port, options, run));
    transfer.setCloseText(window.messageTexts().CloseButtonText);
    transfer.setStopText(window.messageTexts().StopButtonText);
    transfer.setStatusText(window.messageTexts().StatusText);
    QObject::connect(&transfer, &TransferWindow::runFinished, &window, [&window, succeeded](const RunResult &result) {
        if (result.ok())
            succeeded();
        else if (!result.cancelled())
            window.showWarning(failureMessage(window.messageTexts(), result));
    });
    QObject::connect(&transfer, &TransferWindow::runFinished, &log,
                     [&log, &transfer](const RunResult &result) { log.finished(result, &transfer); });
    transfer.exec();
}

} // namespace

TransferSession &MainWindow::transferSession()
{
    if (!m_transferSession)
        m_transferSession = std::make_shared<TransferSession>();
    return *m_transferSession;
}

void MainWindow::readRadio()
{
    if (!maybeSaveChanges())
        return;
    auto image = std::make_shared<MemoryImage>();
    launchTransfer(
        *this, m_actions.read, m_messages.ReadButtonText,
        [image](LinkEngine &engine) {
            *image = MemoryImage();
            readProcedure(engine, *image);
        },
        [this, image] {
            // The configuration changes only now, when every block has arrived.
            const CodecStatus applied = applyImage(*image, *m_config);
            if (!applied) {
                showWarning(m_messages.TransferErrorText + QStringLiteral("  ") + applied.error.text());
                return;
            }
            markUnchanged(QString());
        });
}

void MainWindow::writeRadio()
{
    // The window is modal, so the configuration cannot change between this
    // encoding and the run; a value that cannot be encoded stops us here,
    // before anything reaches the radio.
    auto plan = std::make_shared<WritePlan>();
    launchTransfer(
        *this, m_actions.write, m_messages.WriteButtonText,
        [plan](LinkEngine &engine) { writeProcedure(engine, *plan); },
        [] {},
        [this, plan](int firstBand) {
            const CodecResult<WritePlan> encoded = encodeWriteBlocks(*m_config, firstBand);
            if (!encoded)
                return m_messages.TransferErrorText + QStringLiteral("  ") + encoded.error.text();
            *plan = encoded.value;
            return QString();
        });
}
