#include "app/MainWindow.h"

#include "link/ReadProcedure.h"
#include "link/TransferSession.h"
#include "link/WriteProcedure.h"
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

// The read and write commands share one launch: commit the table, test the
// port, then the modal transfer window. `prepare` runs once the port check
// has passed and FirstBandChannel is worked out; a failure from it is shown
// instead of the window. `procedure` runs on the worker thread, `succeeded`
// on this thread after a successful run.
void launchTransfer(MainWindow &window, QAction *command, const QString &startText, const Procedure &procedure,
                    const std::function<void()> &succeeded,
                    const std::function<Error(int firstBandChannel)> &prepare = {})
{
    window.pages()->setCurrentIndex(ChannelTablePageIndex);
    window.channelTablePage()->commitEditors();

    TransferSession &session = window.transferSession();
    const QString port = window.portName();
    if (const Error error = session.checkPort(port); error.failed()) {
        window.showError(error);
        return;
    }

    // What the window works out when it is shown; the write needs it.
    const int firstBand = applyFirstBandChannel(window.config());
    if (prepare) {
        if (const Error refusal = prepare(firstBand); refusal.failed()) {
            window.showError(refusal);
            return;
        }
    }

    window.dtmfPage()->hideCallListEditor();

    LinkOptions options;
    options.commMode = window.config().commMode();

    TransferWindow transfer(&window);
    // The run, port included, happens on the transfer window's worker thread.
    transfer.prepare(command->text(), startText, [&session, port, options, procedure](RunControl &control) {
        return session.run(port, options, control, procedure);
    });
    transfer.setCloseText(window.messageTexts().CloseButtonText);
    transfer.setStopText(window.messageTexts().StopButtonText);
    transfer.setStatusText(window.messageTexts().StatusText);
    QObject::connect(&transfer, &TransferWindow::runFinished, &window, [&window, succeeded](const RunResult &result) {
        if (result.ok())
            succeeded();
        else if (!result.cancelled())
            window.showError(result.error);
    });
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
            if (!applied)
                showError(applied.error);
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
                return encoded.error;
            *plan = encoded.value;
            return Error();
        });
}
