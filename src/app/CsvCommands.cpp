/*
 * Adds the Import CSV and Export CSV commands to a menu and runs them against the shared
 * RadioConfig. Import first shows the channel table, commits its editors and offers to save
 * unsaved changes. It then asks for a file, parses it into a preview and shows that in
 * CsvImportDialog. Only if the dialog is accepted is the preview applied, as one undo step. Export
 * commits editors, asks for a target and reports the channels it left out. Both file dialogs start
 * in `lastCsvDirectory` and update it, and that folder is kept apart from the one the channel-file
 * dialogs use.
 */
#include "app/MainWindow.h"

#include "app/UndoRecorder.h"
#include "file/CsvFile.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"
#include "ui/CsvImportDialog.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>

namespace {

// A Caption pairs a built-in text with a pack text number. `text()` gives the active pack's text,
// or the built-in one when the pack's text is empty.
const Caption ImportCaption{QStringLiteral("导入CSV(&I)..."), PackText::ImportCsvCommand};
const Caption ExportCaption{QStringLiteral("导出CSV(&T)..."), PackText::ExportCsvCommand};
const Caption ImportTitle{QStringLiteral("导入CSV"), PackText::ImportTitle};
const Caption ImportButton{QStringLiteral("导入"), PackText::ImportButton};
const Caption ImportCount{QStringLiteral("将导入 %1 个信道，跳过 %2 行。"), PackText::ImportCountText};
const Caption LineHeading{QStringLiteral("行"), PackText::LineHeading};
const Caption Reported{QStringLiteral("提示："), PackText::ReportedLabel};
const Caption CsvFilter{QStringLiteral("CSV 文件 (*.csv)"), PackText::CsvFilter};

// Channel lists are kept apart from channel files: the next CSV dialog starts
// in the folder of the last list.
QString lastCsvDirectory;

} // namespace

void MainWindow::buildCsvCommands(QMenu *menu)
{
    // The actions are created with no text. `m_captions` keeps the Caption, and `applyWindowTexts`
    // gives the actions the pack's words whenever a language is loaded.
    m_actions.importCsv = m_captions.add(menu->addAction(QString(), this, &MainWindow::importCsv), ImportCaption);
    m_actions.exportCsv = m_captions.add(menu->addAction(QString(), this, &MainWindow::exportCsv), ExportCaption);
}

void MainWindow::importCsv()
{
    // The editors are committed before `maybeSaveChanges`, so a cell still being edited counts as
    // a change and is saved or discarded with the rest.
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    if (!maybeSaveChanges())
        return;
    const QString path = QFileDialog::getOpenFileName(this, commandTitle(text(ImportCaption)),
                                                      lastCsvDirectory, text(CsvFilter));
    if (path.isEmpty())
        return;
    // The folder is remembered only once a file is chosen; cancelling the dialog keeps the
    // previous folder.
    lastCsvDirectory = QFileInfo(path).absolutePath();
    importCsvFile(path);
}

// Returns true only if the preview parses, the user accepts and the apply succeeds. A failed parse
// or apply shows a warning and returns false, and a rejected dialog returns false without a
// message.
bool MainWindow::importCsvFile(const QString &path)
{
    ChannelCsvPreview preview;
    if (const Error error = previewCsvFile(path, channelCsvOptions(*m_config), &preview); error.failed()) {
        showWarning(error.text());
        return false;
    }
    CsvImportDialog::Texts texts{text(ImportTitle), text(ImportButton), text(ImportCount), text(LineHeading),
                                 text(Reported), {}};
    const QAbstractItemModel *table = m_channelTable->grid()->model();
    // With `<=` the dialog gets VisibleFieldCount + 1 headings, columns 0 through
    // VisibleFieldCount. For example, a VisibleFieldCount of 10 gives 11 headings, read from the
    // channel table's own header.
    for (int column = 0; column <= VisibleFieldCount; ++column)
        texts.fieldHeadings << table->headerData(column, Qt::Horizontal).toString();
    CsvImportDialog dialog(preview, texts, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The steps bracket the apply, so a whole import undoes as one step; `endStep` runs even when
    // applying fails.
    m_undo->beginStep();
    const Error applied = applyChannelCsv(preview, *m_config);
    m_undo->endStep();
    if (applied.failed()) {
        showWarning(applied.text());
        return false;
    }
    return true;
}

void MainWindow::exportCsv()
{
    m_channelTable->commitEditors();
    QString path = QFileDialog::getSaveFileName(this, commandTitle(text(ExportCaption)),
                                                lastCsvDirectory, text(CsvFilter));
    if (path.isEmpty())
        return;
    // Only a missing suffix gets ".csv": "list" becomes "list.csv", while "list.txt" is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    lastCsvDirectory = QFileInfo(path).absolutePath();
    exportCsvFileTo(path);
}

bool MainWindow::exportCsvFileTo(const QString &path)
{
    ChannelCsvExport written;
    if (const Error error = exportCsvFile(*m_config, path, &written); error.failed()) {
        showWarning(error.text());
        return false;
    }
    // `showLeftOut` shows nothing when `written.skipped` is empty, so a complete export ends
    // silently.
    showLeftOut(commandTitle(text(ExportCaption)), written.skipped);
    return true;
}
