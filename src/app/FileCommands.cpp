#include "app/MainWindow.h"

#include "file/ChannelFile.h"
#include "ui/ChannelTablePage.h"
#include "ui/PackCaptions.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

namespace {

const QString ChannelFileFilter = QStringLiteral("TSW-706  文件 (*.t06)");
// A recent file's name in the menu is shortened in its middle beyond this width.
constexpr int RecentEntryWidth = 480;

// Where the next file dialog starts: the folder last used in this run.
QString lastDirectory;

void remember(const QString &path) { lastDirectory = QFileInfo(path).absolutePath(); }

// A dialog is titled as the command that opened it: "保存(&S)" -> "保存", "Save &As..." -> "Save As".
QString dialogTitle(const QAction *command)
{
    QString title = withoutMnemonic(command->text());
    if (title.endsWith(QLatin1String("...")))
        title.chop(3);
    return title;
}

} // namespace

void MainWindow::openFile()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    const QString path = QFileDialog::getOpenFileName(this, dialogTitle(m_actions.open), lastDirectory, ChannelFileFilter);
    if (!path.isEmpty())
        openChannelFile(path);
}

void MainWindow::openRecentFile(const QString &path)
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    openChannelFile(path);
}

void MainWindow::openChannelFile(const QString &path)
{
    remember(path);
    if (const Error error = ChannelFile::open(*m_config, path); error.failed()) {
        forgetRecentFile(path);
        showWarning(error.text());
        return;
    }
    m_channelTable->hideEditors();
    rememberRecentFile(path);
}

void MainWindow::saveFile() { saveFileAs(); }

void MainWindow::saveFileAs()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    // The file gets the name as chosen, and an existing file is replaced without asking.
    const QString path = QFileDialog::getSaveFileName(this, dialogTitle(m_actions.saveAs), lastDirectory,
                                                      ChannelFileFilter, nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        saveChannelFile(path);
}

void MainWindow::saveChannelFile(const QString &path)
{
    remember(path);
    if (const Error error = ChannelFile::save(*m_config, path); error.failed()) {
        showWarning(error.text());
        return;
    }
    rememberRecentFile(path);
}

void MainWindow::rememberRecentFile(const QString &path)
{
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
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    menu->setEnabled(!m_recentFiles.isEmpty());
}
