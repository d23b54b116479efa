#include "app/MainWindow.h"

#include "file/ChannelFile.h"
#include "ui/ChannelTablePage.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTabWidget>

namespace {

const QString OpenTitle = QStringLiteral("打开");
const QString SaveTitle = QStringLiteral("保存");
const QString ChannelFileFilter = QStringLiteral("TSW-706  文件 (*.t06)");

// Where the next file dialog starts: the folder last used in this run.
QString lastDirectory;

void remember(const QString &path) { lastDirectory = QFileInfo(path).absolutePath(); }

} // namespace

void MainWindow::openFile()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    const QString path = QFileDialog::getOpenFileName(this, OpenTitle, lastDirectory, ChannelFileFilter);
    if (path.isEmpty())
        return;
    remember(path);
    if (const Error error = ChannelFile::open(*m_config, path); error.failed()) {
        showError(error);
        return;
    }
    m_channelTable->hideEditors();
    reportOperation(m_messages.text(PackText::FileOpened).arg(QFileInfo(path).fileName()));
}

void MainWindow::saveFile()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    // The file gets the name as chosen, and an existing file is replaced without asking.
    const QString path = QFileDialog::getSaveFileName(this, SaveTitle, lastDirectory, ChannelFileFilter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    remember(path);
    if (const Error error = ChannelFile::save(*m_config, path); error.failed())
        showError(error);
    else
        reportOperation(m_messages.text(PackText::FileSaved).arg(QFileInfo(path).fileName()));
}
