/*
 * Builds the Edit menu's undo, redo, channel copy and paste, insert and sort commands, and runs
 * them against the channel table and the RadioConfig. Undo and redo go to UndoRecorder, and their
 * actions follow the QUndoStack's canUndo and canRedo signals. Paste parses the clipboard into a
 * ChannelCsvPreview, starting at the editor's current channel, and applies it as one undo step;
 * copy routes the entries it left out to `showLeftOut`. Both paste notes and left-out lists end up
 * in `showReport`, which reuses a single window-modal message box. `text()` turns a Caption into
 * the active pack's words or its built-in fallback.
 */
#include "app/MainWindow.h"

#include "app/UndoRecorder.h"
#include "model/ChannelClipboard.h"
#include "model/ChannelEditor.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>

namespace {

const Caption UndoCaption{QStringLiteral("撤销(&U)"), PackText::UndoCommand};
const Caption RedoCaption{QStringLiteral("重做(&D)"), PackText::RedoCommand};
const Caption CopyCaption{QStringLiteral("复制信道(&C)"), PackText::CopyCommand};
const Caption PasteCaption{QStringLiteral("粘贴信道(&V)"), PackText::PasteCommand};
const Caption PasteCount{QStringLiteral("已粘贴 %1 个信道，跳过 %2 行。"), PackText::PasteCountText};
const Caption InsertCaption{QStringLiteral("插入信道"), PackText::InsertChannel};
const Caption SortCaption{QStringLiteral("信道排序"), PackText::SortChannels};
const Caption InsertRefused{QStringLiteral("信道199已被占用，无法插入信道。"), PackText::InsertRefusedText};

// Ctrl+Y and Ctrl+Shift+Z both redo, whatever the desktop's own habit.
QList<QKeySequence> redoKeys()
{
    // Starts from the platform's own redo bindings and adds each of the two keys only if it is
    // absent, so no sequence is listed twice.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

} // namespace

void MainWindow::buildEditCommands(QMenu *menu)
{
    MainActions &a = m_actions;
    QUndoStack &stack = m_undo->stack();
    a.undo = m_captions.add(menu->addAction(QString(), m_undo, &UndoRecorder::undo), UndoCaption);
    a.undo->setShortcuts(QKeySequence::Undo);
    // The enabled state is set here because the connected signals only fire on later changes.
    a.undo->setEnabled(stack.canUndo());
    connect(&stack, &QUndoStack::canUndoChanged, a.undo, &QAction::setEnabled);
    a.redo = m_captions.add(menu->addAction(QString(), m_undo, &UndoRecorder::redo), RedoCaption);
    a.redo->setShortcuts(redoKeys());
    a.redo->setEnabled(stack.canRedo());
    connect(&stack, &QUndoStack::canRedoChanged, a.redo, &QAction::setEnabled);
    menu->addSeparator();
    // The keys act where the channel table has the focus; elsewhere they copy and paste text.
    a.copyChannels = m_captions.add(menu->addAction(QString(), this, &MainWindow::copyChannels), CopyCaption);
    a.copyChannels->setShortcuts(QKeySequence::Copy);
    a.pasteChannels = m_captions.add(menu->addAction(QString(), this, &MainWindow::pasteChannels), PasteCaption);
    a.pasteChannels->setShortcuts(QKeySequence::Paste);
    // The widget-with-children context, together with adding the actions to the table, limits
    // their keys to the channel table and its children. The menu entries still work from anywhere.
    for (QAction *action : {a.copyChannels, a.pasteChannels}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_channelTable->addAction(action);
    }
    a.insertChannel = m_captions.add(menu->addAction(QString(), this, &MainWindow::insertChannel), InsertCaption);
    a.sortChannels = m_captions.add(menu->addAction(QString(), this, &MainWindow::sortChannels), SortCaption);
    menu->addSeparator();
}

void MainWindow::insertChannel()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    // `insertChannel` returns false when it refuses, and only then is the InsertRefused warning
    // shown.
    if (!m_channelTable->insertChannel())
        showWarning(text(InsertRefused));
}

void MainWindow::sortChannels()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->sortChannels();
}

void MainWindow::copyChannels()
{
    m_channelTable->commitEditors();
    QVector<Error> skipped;
    // The errors that `copyChannelsText` collects in `skipped` are reported only after the
    // clipboard already holds the text.
    QGuiApplication::clipboard()->setText(copyChannelsText(*m_config, m_channelTable->selectedChannels(), &skipped));
    showLeftOut(withoutMnemonic(text(CopyCaption)), skipped);
}

// An empty list shows nothing. Otherwise the summary is LeftOutText filled with the count, and the
// lines are one error text each.
void MainWindow::showLeftOut(const QString &title, const QVector<Error> &leftOut)
{
    if (leftOut.isEmpty())
        return;
    QStringList lines;
    for (const Error &error : leftOut)
        lines << error.text();
    showReport(title, m_messages.text(PackText::LeftOutText).arg(leftOut.size()), lines);
}

void MainWindow::pasteChannels()
{
    const QString clipboard = QGuiApplication::clipboard()->text();
    // A blank or whitespace-only clipboard does nothing, not even switching the page.
    if (clipboard.trimmed().isEmpty())
        return;
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->commitEditors();
    ChannelCsvPreview preview;
    // The options carry the current cell's channel, which is where the pasted channels start.
    const ChannelCsvOptions options = channelCsvOptions(*m_config, m_channelEditor->currentCell().channel);
    Error error = previewChannelPaste(clipboard, options, &preview);
    // The apply runs only on a good preview; an error from either the preview or the apply reaches
    // the same warning below.
    if (error.ok()) {
        m_undo->beginStep();
        error = applyChannelCsv(preview, *m_config);
        m_undo->endStep();
    }
    if (error.failed()) {
        showWarning(error.text());
        return;
    }
    // A paste with no row notes ends without a report.
    if (preview.notes.isEmpty())
        return;
    QStringList lines;
    for (const CsvRowNote &note : std::as_const(preview.notes))
        lines << note.text();
    // For example, 5 channels and 2 skipped rows fill `%1` with 5 and `%2` with 2. The notes
    // follow as the lines below the summary.
    showReport(withoutMnemonic(text(PasteCaption)), text(PasteCount).arg(preview.channels.size()).arg(preview.skippedRows()), lines);
}

void MainWindow::showReport(const QString &title, const QString &summary, const QStringList &lines)
{
    // A long report shows its start; the whole of it is behind the details button.
    constexpr int ShownLines = 12;
    // The box is created on first use and then reused. `open()` shows it without blocking, and
    // window modality blocks only this window.
    if (!m_report) {
        m_report = new QMessageBox(QMessageBox::Information, QString(), QString(), QMessageBox::Ok, this);
        m_report->setObjectName(QStringLiteral("report"));
        m_report->setWindowModality(Qt::WindowModal);
    }
    m_report->setWindowTitle(title);
    m_report->setText(summary);
    // For example, 20 lines show the first 12 followed by "...", and all 20 go into the details.
    // With 12 or fewer lines, all are shown and the detailed text is empty, so Qt shows no details
    // button.
    QStringList shown = lines.mid(0, ShownLines);
    if (lines.size() > ShownLines)
        shown << QStringLiteral("...");
    m_report->setInformativeText(shown.join(QLatin1Char('\n')));
    m_report->setDetailedText(lines.size() > ShownLines ? lines.join(QLatin1Char('\n')) : QString());
    m_report->open();
}

QString MainWindow::text(const Caption &caption) const
{
    const QString text = m_messages.pack.text(caption.packText);
    // A pack without this number, or with an empty entry, falls back to the built-in text.
    return text.isEmpty() ? caption.builtIn : text;
}
