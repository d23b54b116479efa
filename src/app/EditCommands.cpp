#include "app/MainWindow.h"

#include "app/UndoRecorder.h"
#include "ui/ChannelTablePage.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace {

const Caption UndoCaption{QStringLiteral("撤销(&U)"), PackText::UndoCommand};
const Caption RedoCaption{QStringLiteral("重做(&D)"), PackText::RedoCommand};
const Caption InsertCaption{QStringLiteral("插入信道"), PackText::InsertChannel};
const Caption SortCaption{QStringLiteral("信道排序"), PackText::SortChannels};
const Caption InsertRefused{QStringLiteral("信道199已被占用，无法插入信道。"), PackText::InsertRefusedText};

// Ctrl+Y and Ctrl+Shift+Z both redo, whatever the desktop's own habit.
QList<QKeySequence> redoKeys()
{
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
    a.undo->setEnabled(stack.canUndo());
    connect(&stack, &QUndoStack::canUndoChanged, a.undo, &QAction::setEnabled);
    a.redo = m_captions.add(menu->addAction(QString(), m_undo, &UndoRecorder::redo), RedoCaption);
    a.redo->setShortcuts(redoKeys());
    a.redo->setEnabled(stack.canRedo());
    connect(&stack, &QUndoStack::canRedoChanged, a.redo, &QAction::setEnabled);
    menu->addSeparator();
    a.insertChannel = m_captions.add(menu->addAction(QString(), this, &MainWindow::insertChannel), InsertCaption);
    a.sortChannels = m_captions.add(menu->addAction(QString(), this, &MainWindow::sortChannels), SortCaption);
    menu->addSeparator();
}

void MainWindow::insertChannel()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    if (!m_channelTable->insertChannel())
        showWarning(text(InsertRefused));
}

void MainWindow::sortChannels()
{
    m_pages->setCurrentIndex(ChannelTablePageIndex);
    m_channelTable->sortChannels();
}

QString MainWindow::text(const Caption &caption) const
{
    const QString text = m_packTexts.text(caption.packText);
    return text.isEmpty() ? caption.builtIn : text;
}
