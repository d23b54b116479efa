/*
 * Wires the main window to its transfer controller. The controller's signals become the window's
 * dialogs, its status reports and its unsaved-change state, and a write is previewed before its
 * window opens. Every run is wrapped by the transfer log, which traces it and receives its end.
 * initTransferCommands must run before readRadio or writeRadio, which use the controller it
 * creates.
 */
#include "app/MainWindow.h"

#include "app/ErrorReport.h"
#include "app/TransferController.h"
#include "app/TransferLog.h"
#include "app/UndoRecorder.h"
#include "ui/ChannelTablePage.h"
#include "ui/DtmfPage.h"

#include <QAction>
#include <QTabWidget>

void MainWindow::initTransferCommands()
{
    m_transfers = new TransferController(*m_config, m_messages, this);
    // Runs before the port is even checked: the channel table is shown and its half-typed cell
    // committed, so the configuration that is encoded or replaced holds every edit.
    connect(m_transfers, &TransferController::aboutToStart, this, [this] {
        m_pages->setCurrentIndex(ChannelTablePageIndex);
        m_channelTable->commitEditors();
        m_dtmf->hideCallListEditor();
    });
    connect(m_transfers, &TransferController::failed, this, &MainWindow::showError);
    connect(m_transfers, &TransferController::warned, this,
            [this](const QString &message, const Error &error) { showWarning(message, errorDetails(error)); });
    connect(m_transfers, &TransferController::verifyFailed, this, &MainWindow::showVerifyReport);
    // The preview returning false stops the write with nothing sent.
    m_transfers->setBeforeWrite([this](const QString &port, const WritePlan &plan) { return previewWrite(port, plan); });
    connect(m_transfers, &TransferController::reported, this, &MainWindow::reportOperation);
    // What the radio holds now is what the window shows: nothing unsaved.
    connect(m_transfers, &TransferController::readDone, this, [this] { markUnchanged(QString()); });
    m_transfers->setRunWrapper([this](const QString &caption, const QString &port, const LinkOptions &options,
                                      TransferController::Run run) { return m_transferLog->traced(caption, port, options, run); });
    connect(m_transfers, &TransferController::runEnded, m_transferLog, &TransferLog::finished);
}

void MainWindow::readRadio()
{
    // A read replaces the configuration, so unsaved changes are offered for saving first; if the
    // user cancels, nothing is read.
    if (maybeSaveChanges())
        m_transfers->read(portName(), m_actions.read->text());
}

void MainWindow::writeRadio() { m_transfers->write(portName(), m_actions.write->text()); }
