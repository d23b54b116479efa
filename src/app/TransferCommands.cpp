#include "app/MainWindow.h"

#include "app/TransferController.h"
#include "ui/ChannelTablePage.h"
#include "ui/DtmfPage.h"

#include <QAction>
#include <QTabWidget>

void MainWindow::initTransferCommands()
{
    m_transfers = new TransferController(*m_config, m_messages, this);
    connect(m_transfers, &TransferController::aboutToStart, this, [this] {
        m_pages->setCurrentIndex(ChannelTablePageIndex);
        m_channelTable->commitEditors();
        m_dtmf->hideCallListEditor();
    });
    connect(m_transfers, &TransferController::failed, this, &MainWindow::showError);
    connect(m_transfers, &TransferController::reported, this, &MainWindow::reportOperation);
}

void MainWindow::readRadio() { m_transfers->read(portName(), m_actions.read->text()); }

void MainWindow::writeRadio() { m_transfers->write(portName(), m_actions.write->text()); }
