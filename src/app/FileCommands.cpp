#include "app/MainWindow.h"

#include "model/PackText.h"

#include "app/UndoRecorder.h"
#include "file/ChannelFile.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTabWidget>

namespace {

const QString OpenTitle = QStringLiteral("打开");
const QString SaveTitle = QStringLiteral("保存");
const QString ChannelFileFilter = QStringLiteral("TSW-706  文件 (*.t06)");
const Caption QuestionCaption{QStringLiteral("确认"), PackText::ConfirmCaption};
const Caption UnsavedChanges{QStringLiteral("当前数据尚未保存，是否先保存？"), PackText::UnsavedChangesText};

// Where the next file dialog starts: the folder last used in this run.
QString lastDirectory;

void remember(const QString &path) { lastDirectory = QFileInfo(path).absolutePath(); }

} // namespace

void MainWindow::openFile()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    if (!maybeSaveChanges())
        return;
    const QString path = QFileDialog::getOpenFileName(this, OpenTitle, lastDirectory, ChannelFileFilter);
    if (!path.isEmpty())
        openPath(path);
}

bool MainWindow::openPath(const QString &path)
{
    remember(path);
    m_undo->beginStep();
    const Error error = ChannelFile::open(*m_config, path);
    m_undo->endStep();
    if (error.failed()) {
        showError(error);
        return false;
    }
    m_channelTable->hideEditors();
    markUnchanged(path);
    reportOperation(m_messages.text(PackText::FileOpened).arg(QFileInfo(path).fileName()));
    return true;
}

bool MainWindow::saveFile()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    if (!m_currentFile.isEmpty())
        return saveTo(m_currentFile);
    // The file gets the name as chosen, and an existing file is replaced without asking.
    const QString path = QFileDialog::getSaveFileName(this, SaveTitle, lastDirectory, ChannelFileFilter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    return !path.isEmpty() && saveTo(path);
}

bool MainWindow::saveTo(const QString &path)
{
    remember(path);
    if (const Error error = ChannelFile::save(*m_config, path); error.failed()) {
        showError(error);
        return false;
    }
    markUnchanged(path);
    reportOperation(m_messages.text(PackText::FileSaved).arg(QFileInfo(path).fileName()));
    return true;
}

void MainWindow::markUnchanged(const QString &file)
{
    m_undo->setClean();
    setCurrentFile(file);
}

void MainWindow::setCurrentFile(const QString &path)
{
    m_currentFile = path;
    updateTitle();
}

// "radio.t06[*] - ORT-Kestra    [400-470MHz]"; the [*] shows as "*" while
// there are unsaved changes.
void MainWindow::updateTitle()
{
    const QString caption = m_config->caption();
    setWindowTitle(m_currentFile.isEmpty() ? caption + QStringLiteral("[*]")
                                           : QFileInfo(m_currentFile).fileName() + QStringLiteral("[*] - ") + caption);
}

bool MainWindow::maybeSaveChanges()
{
    if (!m_undo->isModified())
        return true;
    QMessageBox question(QMessageBox::Warning, text(QuestionCaption), text(UnsavedChanges),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    case QMessageBox::Save:
        return saveFile();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSaveChanges())
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}
