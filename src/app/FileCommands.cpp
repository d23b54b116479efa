/*
 * Opens and saves channel files and memory images for the main window, and keeps the Recent Files
 * menu. Each command first shows the channel table and commits its editors, and the open commands
 * call `maybeSaveChanges` before replacing any data. A file is loaded through `openConfigFile` as
 * one undo step, and saving always writes a channel file. `markUnchanged` sets the undo stack
 * clean and records the current file, which drives the window title and the target of plain Save.
 * Every open and save remembers the file's folder and moves the file to the front of
 * `m_recentFiles`.
 */
#include "app/MainWindow.h"

#include "model/PackText.h"

#include "app/UndoRecorder.h"
#include "file/ChannelFile.h"
#include "file/ConfigFile.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"
#include "ui/PackCaptions.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>

namespace {

const QString ChannelFileFilter = QStringLiteral("TSW-706  文件 (*.t06)");
const Caption QuestionCaption{QStringLiteral("确认"), PackText::ConfirmCaption};
const Caption UnsavedChanges{QStringLiteral("当前数据尚未保存，是否先保存？"), PackText::UnsavedChangesText};
// A recent file's name in the menu is shortened in its middle beyond this width.
constexpr int RecentEntryWidth = 480;

// Where the next file dialog starts: the folder last used in this run.
QString lastDirectory;

// Stores the file's folder, not the file itself.
void remember(const QString &path) { lastDirectory = QFileInfo(path).absolutePath(); }


} // namespace

void MainWindow::openFile()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    if (!maybeSaveChanges())
        return;
    // A memory image (a backup, kestra-cli read --image) opens as a read from the radio would.
    const QString filters = ChannelFileFilter + QStringLiteral(";;") + m_messages.text(PackText::ImageFileFilter);
    // Both filters are offered, so a channel file or a memory image can be picked from the same
    // dialog.
    const QString path = QFileDialog::getOpenFileName(this, commandTitle(m_actions.open->text()), lastDirectory, filters);
    if (!path.isEmpty())
        openPath(path);
}

void MainWindow::openRecentFile(const QString &path)
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    // If the save question is cancelled, or its save fails, the recent file is not opened.
    if (maybeSaveChanges())
        openPath(path);
}

// `remember` runs before the load, so even a failed open leaves the next dialog in that folder. A
// failed open also drops the path from the recent list, so a file that no longer opens stops being
// offered.
bool MainWindow::openPath(const QString &path)
{
    remember(path);
    m_undo->beginStep();
    const Error error = openConfigFile(*m_config, path);
    m_undo->endStep();
    if (error.failed()) {
        forgetRecentFile(path);
        showError(error);
        return false;
    }
    // Only a successful open hides the editors; a failure leaves them as they were.
    m_channelTable->hideEditors();
    // Save writes channel files only: an image opened is saved under a new name.
    markUnchanged(configFileKind(path) == ConfigFileKind::ChannelFile ? path : QString());
    rememberRecentFile(path);
    reportOperation(m_messages.text(PackText::FileOpened).arg(QFileInfo(path).fileName()));
    return true;
}

bool MainWindow::saveFileAs()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    return saveUnderNewName();
}

bool MainWindow::saveFile()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    // With no current file, plain Save behaves as Save As.
    if (!m_currentFile.isEmpty())
        return saveTo(m_currentFile);
    return saveUnderNewName();
}

bool MainWindow::saveUnderNewName()
{
    // The file gets the name as chosen, and an existing file is replaced without asking.
    const QString path = QFileDialog::getSaveFileName(this, commandTitle(m_actions.saveAs->text()), lastDirectory,
                                                      ChannelFileFilter, nullptr, QFileDialog::DontConfirmOverwrite);
    // A cancelled dialog returns false. `maybeSaveChanges` passes that on, so the command that
    // asked stops.
    return !path.isEmpty() && saveTo(path);
}

bool MainWindow::saveTo(const QString &path)
{
    remember(path);
    // On failure the data stays marked as modified and the current file is unchanged.
    if (const Error error = ChannelFile::save(*m_config, path); error.failed()) {
        showError(error);
        return false;
    }
    markUnchanged(path);
    rememberRecentFile(path);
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
    // For example, with no file and caption C the title is "C[*]"; with "/a/radio.t06" it is
    // "radio.t06[*] - C". Qt turns "[*]" into "*" or nothing according to `isWindowModified`.
    setWindowTitle(m_currentFile.isEmpty() ? caption + QStringLiteral("[*]")
                                           : QFileInfo(m_currentFile).fileName() + QStringLiteral("[*] - ") + caption);
}

bool MainWindow::maybeSaveChanges()
{
    // Returns true when there is nothing to save. Save returns `saveFile`'s result, so a failed or
    // cancelled save stops the caller. Cancel, or closing the box, returns false.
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
    // The window closes only when `maybeSaveChanges` allows it; ignoring the event keeps it open.
    if (maybeSaveChanges())
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void MainWindow::rememberRecentFile(const QString &path)
{
    // Using the absolute path lets different spellings of the same file match. `removeAll`
    // followed by `prepend` moves an existing entry to the front instead of listing it twice, and
    // the list is then cut to MaxRecentFiles.
    const QString file = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(file);
    m_recentFiles.prepend(file);
    while (m_recentFiles.size() > SettingsFile::MaxRecentFiles)
        m_recentFiles.removeLast();
    refreshRecentMenu();
}

void MainWindow::forgetRecentFile(const QString &path)
{
    m_recentFiles.removeAll(QFileInfo(path).absoluteFilePath());
    refreshRecentMenu();
}

void MainWindow::refreshRecentMenu()
{
    QMenu *menu = m_actions.recentMenu;
    menu->clear();
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        const QString path = m_recentFiles.at(i);
        QString shown = menu->fontMetrics().elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, RecentEntryWidth);
        // A literal "&" is doubled so that it is not taken as a mnemonic. The entry number is the
        // mnemonic, so the third entry reads "&3 …".
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setToolTip(path);
        // Each entry's lambda holds its own copy of the path. `clear()` above deletes the old
        // entries along with their connections.
        connect(entry, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    // The menu is disabled while the list is empty.
    menu->setEnabled(!m_recentFiles.isEmpty());
}
