/*
 * Shows the ten auto-dial codes in a fixed-size, read-only grid and edits them through one
 * floating CallListEditor laid over the chosen code cell. Clicks and current-cell moves go through
 * selectCell, and keys typed on the grid go through the event filter to startCode. Every edit in
 * the line editor is written to the config at once, and the config's textChanged signal flows back
 * through showCode into the grid cell and, for the editor's row, into the editor. The editor's row
 * is the shared state; it stays -1 until a code cell is first chosen.
 */
#include "ui/CallListEditor.h"

#include "model/PackText.h"
#include "model/RadioConfig.h"
#include "ui/InputFilters.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The textChanged handler takes a row as an id's offset from Call0 and ignores any offset outside
// 0 to CodeRows-1.
constexpr int CodeRows = 10;
constexpr int NumberColumn = 0;
constexpr int CodeColumn = 1;
constexpr int RowHeight = 20;
constexpr int NumberWidth = 50;
constexpr int CodeWidth = 140;

} // namespace

CallListEditor::CallListEditor(QWidget *parent)
    : QLineEdit(parent)
{
    // The single editor serves every row, so all ten codes get Call0's length limit and the DTMF
    // character set.
    setMaxLength(textSpec(TextId::Call0).maxLength);
    restrictTo(this, CharSet::Dtmf);
}

CallList::CallList(RadioConfig &config, QWidget *parent)
    : QGroupBox(QStringLiteral("呼叫列表"), parent)
    , m_config(config)
    , m_grid(new QTableWidget(CodeRows, 2))
    , m_editor(new CallListEditor(this))
{
    m_grid->setObjectName(QStringLiteral("callList"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("自动拨号号码")});
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setColumnWidth(NumberColumn, NumberWidth);
    m_grid->setColumnWidth(CodeColumn, CodeWidth);
    // The grid's own items are never edited; all typing goes through m_editor, which is placed
    // over the cell.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < CodeRows; ++row) {
        auto *label = new QTableWidgetItem(QStringLiteral("   %1").arg(row));
        label->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(row, NumberColumn, label);
        // Each code cell starts empty and is then filled from the config by showCode.
        m_grid->setItem(row, CodeColumn, new QTableWidgetItem);
        showCode(row);
    }
    // The fixed size fits the two columns, the header and ten rows of 20 pixels, plus the frame on
    // both sides, so nothing is left to scroll and both scroll bars can stay off.
    const int frame = 2 * m_grid->frameWidth();
    m_grid->setFixedSize(NumberWidth + CodeWidth + frame,
                         m_grid->horizontalHeader()->sizeHint().height() + CodeRows * RowHeight + frame);
    // The filter catches key presses on the grid so that typing starts a new code in place.
    m_grid->installEventFilter(this);

    m_editor->setObjectName(QStringLiteral("callListEditor"));
    m_editor->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addStretch();

    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) { selectCell(row, column); });
    connect(m_grid, &QTableWidget::cellClicked, this, &CallList::selectCell);
    connect(m_editor, &QLineEdit::textEdited, &config, [this](const QString &text) {
        // Until a cell is chosen, the editor's row is -1 and there is no code to write.
        if (m_editor->row() >= 0)
            m_config.setText(callId(m_editor->row()), text);
    });
    connect(m_editor, &QLineEdit::returnPressed, this, &CallList::returnToGrid);
    connect(&config, &RadioConfig::textChanged, this, [this](TextId id) {
        // For example, Call3 gives row 3. Ids before Call0 give a negative row, and ids past Call9
        // give 10 or more, so both are ignored.
        const int row = int(id) - int(TextId::Call0);
        if (row >= 0 && row < CodeRows)
            showCode(row);
    });
}

void CallList::applyTexts(const PackTexts &pack)
{
    setTitle(pack.text(PackText::CallListGroup));
    m_grid->setHorizontalHeaderLabels({pack.text(PackText::CallListNumberHeading), pack.text(PackText::CallListCodeHeading)});
}

void CallList::hideEditor() { m_editor->hide(); }

void CallList::returnToGrid()
{
    m_editor->hide();
    m_grid->setFocus();
}

bool CallList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Backspace on the grid empties the code under the cursor and opens the editor on it.
    if (key->key() == Qt::Key_Backspace) {
        startCode(QString());
        return true;
    }
    const QString typed = key->text();
    // Navigation, Tab, Enter, Escape and shortcuts stay with the grid.
    if (typed.isEmpty() || typed.at(0) < QChar(u' ') || typed.at(0) == QChar(u'\x7f'))
        return false;
    // A refused character does nothing: it must not wipe the code under the cursor.
    if (const std::optional<QChar> c = InputRules::acceptKey(CharSet::Dtmf, typed.at(0)))
        startCode(QString(*c));
    // Every other printable key is consumed whether it is accepted or not, so the grid never acts
    // on it.
    return true;
}

void CallList::selectCell(int row, int column)
{
    if (row < 0 || row >= CodeRows)
        return;
    if (column == NumberColumn) {
        // Choosing a number cell moves the current cell to the code beside it, and that move comes
        // back here through currentCellChanged.
        m_grid->setCurrentCell(row, CodeColumn); // the row label stands for its code
        return;
    }
    // The editor is hidden and cleared before it moves, so the old row's text never shows over the
    // new row. setText does not emit textEdited, so loading the code writes nothing back to the
    // config.
    m_editor->hide();
    m_editor->clear();
    m_editor->setRow(row);
    placeEditor();
    m_editor->show();
    m_editor->setText(m_config.text(callId(row)));
}

void CallList::placeEditor()
{
    // The editor is a child of the group, not the grid, so the cell's viewport coordinates are
    // mapped into the group's.
    const QRect cell = m_grid->visualItemRect(m_grid->item(m_editor->row(), CodeColumn));
    m_editor->setGeometry(QRect(m_grid->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    m_editor->raise();
}

void CallList::startCode(const QString &text)
{
    // With no row chosen yet, a key starts a code only if the current cell is a code cell;
    // otherwise it is dropped.
    if (m_editor->row() < 0) {
        if (m_grid->currentColumn() != CodeColumn || m_grid->currentRow() < 0)
            return;
        m_editor->setRow(m_grid->currentRow());
    }
    placeEditor();
    m_editor->setText(text);
    m_editor->show();
    m_editor->setFocus();
    m_editor->setCursorPosition(text.size());
    // setText does not emit textEdited, so the new code is written here. The resulting textChanged
    // reaches showCode, which finds the editor already holding it.
    m_config.setText(callId(m_editor->row()), text);
}

void CallList::showCode(int row)
{
    const QString code = m_config.text(callId(row));
    m_grid->item(row, CodeColumn)->setText(code);
    // Comparing first keeps an echo of the editor's own edit from resetting its text and cursor.
    if (m_editor->row() == row && m_editor->text() != code)
        m_editor->setText(code);
}
