/*
 * Presents the channel list as a table view over ChannelTableModel and turns its clicks and keys
 * into calls on ChannelEditor, which decides what each cell does. ChannelGrid forwards mouse
 * presses, key presses, current-cell moves, resizes and scrolls to the page. clickCell asks the
 * editor which in-place editor a cell gets and lays a frequency line edit, the tone combo box or
 * an alias line edit over it. Typed text goes to the editor through typeIntoCurrentCell, and
 * sendallcell commits it when the cell is left or Enter is pressed. The config's signals keep the
 * open editors and the tone list in step.
 */
#include "ui/ChannelTablePage.h"

#include "model/ChannelEditor.h"
#include "model/ChannelTableModel.h"
#include "model/InputRules.h"
#include "model/PackText.h"
#include "model/RadioConfig.h"
#include "model/ToneCode.h"
#include "ui/FrequencyKeys.h"
#include "ui/InputFilters.h"
#include "ui/PackCaptions.h"
#include "ui/ToneList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column widths in pixels at the base size; fitColumns scales them all by the same factor.
constexpr int ColumnWidths[ChannelColumnCount] = {30, 72, 73, 72, 73, 60, 60, 60, 60, 60, 60, 60};
constexpr int sumOfWidths()
{
    int sum = 0;
    for (int w : ColumnWidths)
        sum += w;
    return sum;
}
// The grid's width at the window's smallest; a wider grid widens every column alike.
constexpr int BaseWidth = sumOfWidths();
constexpr int RowHeight = 20;

// A view without a selection model counts as holding one cell. Otherwise several ranges, or one
// range wider or taller than a cell, count as several.
bool holdsSeveralCells(const QWidget *view)
{
    const auto *grid = qobject_cast<const QAbstractItemView *>(view);
    if (!grid || !grid->selectionModel())
        return false;
    const QItemSelection selection = grid->selectionModel()->selection();
    return selection.size() > 1
        || (selection.size() == 1 && (selection.first().width() > 1 || selection.first().height() > 1));
}

// Draws every cell itself: centred text, the fixed column and the stripe of
// every third row in the look's colours, the ">>" column in its link colour,
// and no highlight of the selected cell.
class ChannelCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const ChannelColumn column = ChannelColumn(index.column());
        const QPalette &palette = option.palette;
        // The normal cell takes the base colour, the label column the button colour, and rows 0,
        // 3, 6 and so on the alternate colour.
        QColor background = palette.color(QPalette::Active, QPalette::Base);
        if (column == LabelColumn)
            background = palette.color(QPalette::Active, QPalette::Button);
        else if (index.row() % 3 == 0)
            background = palette.color(QPalette::Active, QPalette::AlternateBase);
        painter->save();
        painter->fillRect(option.rect, background);
        // One cell is never highlighted; rows chosen for copying are.
        if ((option.state & QStyle::State_Selected) && holdsSeveralCells(option.widget)) {
            QColor chosen = option.palette.color(QPalette::Highlight);
            // An alpha of 90 out of 255 makes the tint translucent, so the stripe beneath still
            // shows.
            chosen.setAlpha(90);
            painter->fillRect(option.rect, chosen);
        }
        QFont font = option.font;
        // The power and ">>" columns use smaller fonts, 9 and 8 points.
        if (column == PowerColumn)
            font.setPointSize(9);
        else if (column == MoreColumn)
            font.setPointSize(8);
        painter->setFont(font);
        painter->setPen(palette.color(QPalette::Active, column == MoreColumn ? QPalette::Link : QPalette::Text));
        painter->drawText(option.rect, Qt::AlignCenter, index.data().toString());
        painter->restore();
    }
};

bool isEnter(const QKeyEvent *event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// The printable character a key press types, if any.
QChar typedCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    // Control characters count as nothing typed; a null QChar stands for no character.
    return !text.isEmpty() && text.at(0).isPrint() ? text.at(0) : QChar();
}

} // namespace

// The grid reports clicks, key presses, moves of its current cell and
// scrolling to the page, which asks ChannelEditor what they mean.
class ChannelGrid : public QTableView {
public:
    explicit ChannelGrid(ChannelTablePage &page)
        : QTableView(&page)
        , m_page(page)
    {
    }

    // Typing letters must not jump to a matching cell.
    void keyboardSearch(const QString &) override {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Presses of other buttons are dropped entirely, so they neither select nor move the
        // current cell.
        if (event->button() != Qt::LeftButton)
            return;
        // The flag tells currentChanged that this move comes from a click, which is handled below,
        // so the cell is not clicked twice.
        m_inMousePress = true;
        QTableView::mousePressEvent(event);
        m_inMousePress = false;
        const QModelIndex index = indexAt(event->position().toPoint());
        // Disabled cells are neither clicked nor opened.
        if (index.isValid() && (index.flags() & Qt::ItemIsEnabled)) {
            // Shift and Ctrl choose rows to copy; they toggle nothing.
            if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
                m_page.m_editor.setSuppressToggle(true);
            m_page.clickCell(index);
            m_page.dropDownToneList();
        }
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        QTableView::mouseDoubleClickEvent(event);
        const QModelIndex index = indexAt(event->position().toPoint());
        // A double click on the ">>" column asks for that channel's own page.
        if (index.isValid() && index.column() == MoreColumn)
            emit m_page.channelPageRequested(ChannelTableModel::channelOfRow(index.row()));
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // gridKey returns true when the page has used the key; only then is the view's own
        // handling skipped.
        if (!m_page.gridKey(event))
            QTableView::keyPressEvent(event);
    }

    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QTableView::currentChanged(current, previous);
        // A silent move or an invalid index commits and clicks nothing.
        if (m_silent || !current.isValid())
            return;
        // The cell being left is committed before the new cell is opened.
        m_page.cellLeft();
        // A move by keyboard or by dragging selects the cell like a click,
        // but never flips a toggle column on the way.
        if (!m_inMousePress) {
            m_page.m_editor.setSuppressToggle(true);
            m_page.clickCell(current);
        }
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QTableView::resizeEvent(event);
        m_page.fitColumns();
    }

    void scrollContentsBy(int dx, int dy) override
    {
        QTableView::scrollContentsBy(dx, dy);
        if (dy != 0)
            m_page.gridScrolled();
    }

public:
    // Moves the current cell without the commit and click a user's move causes.
    void setCurrentSilently(const QModelIndex &index)
    {
        m_silent = true;
        setCurrentIndex(index);
        m_silent = false;
    }

private:
    ChannelTablePage &m_page;
    bool m_inMousePress = false;
    bool m_silent = false;
};

ChannelTablePage::ChannelTablePage(RadioConfig &config, ChannelEditor &editor, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_editor(editor)
    , m_model(new ChannelTableModel(config, this))
    , m_grid(new ChannelGrid(*this))
    , m_frequencyEdit(new QLineEdit(m_grid->viewport()))
    , m_toneList(new ToneList(m_grid->viewport()))
    , m_aliasEdit(new QLineEdit(m_grid->viewport()))
    , m_autoAdd(m_captions.add(new QPushButton(this), {QStringLiteral("自动添加"), PackText::AutoAddButton}))
{
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new ChannelCellDelegate(m_grid));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A header's own minimum section size follows the font, and would widen
    // the label column and heighten the rows with a font of wide glyphs.
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumSectionSize(RowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView *header = m_grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    // The smallest allowed section is the narrowest column, 30 pixels, so a header with a wide
    // font cannot widen it.
    header->setMinimumSectionSize(*std::min_element(std::begin(ColumnWidths), std::end(ColumnWidths)));
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setFixedHeight(RowHeight);
    styleHeader();
    fitColumns();
    // At the minimum width, every column fits at its base width beside the vertical scroll bar.
    m_grid->setMinimumWidth(m_grid->frameWidth() * 2 + BaseWidth + m_grid->verticalScrollBar()->sizeHint().width());
    // The first current cell is set silently, so startup neither commits nor opens an editor.
    m_grid->setCurrentSilently(m_model->index(0, RxFreqColumn));

    // A thin frame without padding: a nine-character frequency fills the cell.
    for (QLineEdit *edit : {m_frequencyEdit, m_aliasEdit}) {
        edit->setAlignment(Qt::AlignCenter);
        edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid gray; padding: 0px; }"));
        // Negative side margins take back the edit's inner spacing, so nine digits fit the cell.
        edit->setTextMargins(-2, 0, -2, 0);
    }
    m_frequencyEdit->setMaxLength(9);
    m_aliasEdit->setMaxLength(6);
    fillToneList();
    // All three editors start hidden, show no context menu, and have their keys and focus changes
    // watched by eventFilter.
    for (QWidget *w : std::initializer_list<QWidget *>{m_frequencyEdit, m_toneList, m_aliasEdit}) {
        w->setContextMenuPolicy(Qt::PreventContextMenu);
        w->installEventFilter(this);
        w->hide();
    }

    connect(m_frequencyEdit, &QLineEdit::textEdited, &m_editor, &ChannelEditor::typeIntoCurrentCell);
    restrictTo(m_aliasEdit, CharSet::Alias);
    keepCaretAtEnd(m_aliasEdit);
    connect(m_aliasEdit, &QLineEdit::textEdited, &m_editor, &ChannelEditor::typeIntoCurrentCell);
    // activated fires only on a user's choice. The channel is the one recorded when the list was
    // opened, and the column is the editor's current one.
    connect(m_toneList, &QComboBox::activated, this, [this](int position) {
        m_editor.setTone(m_toneChannel, m_editor.currentCell().column, position);
    });

    auto *clear = m_captions.add(new QPushButton(this), {QStringLiteral("清除信道"), PackText::ClearButton});
    auto *up = m_captions.add(new QPushButton(this), {QStringLiteral("信道上移"), PackText::MoveUpButton});
    auto *down = m_captions.add(new QPushButton(this), {QStringLiteral("信道下移"), PackText::MoveDownButton});
    auto *remove = m_captions.add(new QPushButton(this), {QStringLiteral("删除信道"), PackText::DeleteButton});
    auto *insert = m_captions.add(new QPushButton(this), {QStringLiteral("插入信道"), PackText::InsertChannel});
    auto *sort = m_captions.add(new QPushButton(this), {QStringLiteral("信道排序"), PackText::SortChannels});
    connect(insert, &QPushButton::clicked, this, &ChannelTablePage::insertChannelRequested);
    connect(sort, &QPushButton::clicked, this, &ChannelTablePage::sortChannelsRequested);
    // Auto-add reports the press and the release separately, not a click.
    connect(m_autoAdd, &QPushButton::pressed, &m_editor, &ChannelEditor::autoAddPress);
    connect(m_autoAdd, &QPushButton::released, &m_editor, &ChannelEditor::autoAddRelease);
    connect(clear, &QPushButton::clicked, this, &ChannelTablePage::clearChannelsRequested);
    // After a move, the current channel may hold different values, so the open editors are
    // refreshed.
    connect(up, &QPushButton::clicked, this, [this] {
        m_editor.moveUp();
        syncEditorTexts();
    });
    connect(down, &QPushButton::clicked, this, [this] {
        m_editor.moveDown();
        syncEditorTexts();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        m_editor.deleteChannel();
        m_frequencyEdit->clear();
        m_frequencyEdit->hide();
        m_toneList->hide();
    });

    // A cell chosen by the editor is moved to silently and then opened as if clicked, with
    // toggling suppressed so a toggle column keeps its value.
    connect(&m_editor, &ChannelEditor::selectionRequested, this, [this](ChannelColumn column, int channel) {
        selectSilently(column, channel);
        m_editor.setSuppressToggle(true);
        clickCell(m_grid->currentIndex());
    });
    connect(&m_editor, &ChannelEditor::currentCellChanged, this, &ChannelTablePage::hideMisplacedEditors);
    connect(&m_config, &RadioConfig::channelChanged, this, [this](int n) {
        // Only changes to the current channel concern the open editors.
        if (n == m_editor.currentCell().channel)
            syncEditorTexts();
    });
    // The tone list is rebuilt whenever the value texts change, since its entries use the current
    // off text.
    connect(&m_config, &RadioConfig::valueTextsChanged, this, &ChannelTablePage::fillToneList);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_autoAdd, clear, up, down, remove, insert, sort})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
}

QTableView *ChannelTablePage::grid() const { return m_grid; }

// Returns the distinct channels of the selected cells in ascending order, or only the current
// channel when nothing is selected.
QVector<int> ChannelTablePage::selectedChannels() const
{
    QVector<int> channels;
    for (const QModelIndex &index : m_grid->selectionModel()->selectedIndexes())
        channels << ChannelTableModel::channelOfRow(index.row());
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    if (channels.isEmpty())
        channels << m_editor.currentCell().channel;
    return channels;
}

void ChannelTablePage::commitEditors()
{
    // Only a frequency being typed needs committing; a cell nobody opened is
    // left as it stands (a loaded channel of the other band stays in its band).
    if (!m_frequencyEdit->isHidden())
        m_editor.sendallcell();
    hideEditors();
}

void ChannelTablePage::hideToneList() { m_toneList->hide(); }

// Hides and empties the editors, resets the editor's state, and quietly makes channel 1's receive
// frequency current.
void ChannelTablePage::resetEditors()
{
    hideEditors();
    m_frequencyEdit->clear();
    m_aliasEdit->clear();
    m_editor.reset();
    selectSilently(RxFreqColumn, 1);
}

bool ChannelTablePage::insertChannel()
{
    hideEditors();
    return m_editor.insertChannel();
}

void ChannelTablePage::sortChannels()
{
    hideEditors();
    m_editor.sortChannels();
}

void ChannelTablePage::cellLeft() { m_editor.sendallcell(); }

// All editors are hidden first, so at most one shows after the click.
void ChannelTablePage::clickCell(const QModelIndex &index)
{
    hideEditors();
    const int channel = ChannelTableModel::channelOfRow(index.row());
    const ChannelColumn column = ChannelColumn(index.column());
    switch (m_editor.click(column, channel)) {
    case ChannelEditor::InPlaceEditor::Frequency:
        m_frequencyEdit->setText(m_model->data(index).toString());
        showEditorOver(m_frequencyEdit, column, channel);
        break;
    case ChannelEditor::InPlaceEditor::ToneList: {
        // If the cell's text is not an exact entry of the list, the list keeps its previous
        // choice.
        const int position = m_toneList->findText(m_model->data(index).toString(), Qt::MatchExactly);
        if (position >= 0)
            m_toneList->setCurrentIndex(position);
        // The channel is remembered for the activated handler, since the list may be chosen from
        // after the current cell has moved.
        m_toneChannel = channel;
        showEditorOver(m_toneList, column, channel);
        break;
    }
    case ChannelEditor::InPlaceEditor::Alias:
        m_aliasEdit->setText(m_model->data(index).toString());
        showEditorOver(m_aliasEdit, column, channel);
        break;
    case ChannelEditor::InPlaceEditor::None:
        break;
    }
}

// A click on a tone cell drops the list down at once; a move by keyboard
// only shows it. Dropped once the click is done, so the list takes the mouse.
void ChannelTablePage::dropDownToneList()
{
    if (m_toneList->isVisible()) {
        QTimer::singleShot(0, m_toneList, [this] {
            // The check is repeated because the list may have been hidden before the deferred call
            // runs.
            if (m_toneList->isVisible())
                m_toneList->showPopup();
        });
    }
}

bool ChannelTablePage::gridKey(QKeyEvent *event)
{
    // Delete is always used by the page and never reaches the view.
    if (event->key() == Qt::Key_Delete) {
        m_editor.deleteKey();
        return true;
    }
    // Backspace first reaches the editor, and the column checks below also handle it.
    if (event->key() == Qt::Key_Backspace)
        m_editor.backspaceKey();

    const CurrentCell current = m_editor.currentCell();
    const QChar typed = typedCharacter(event);
    if (current.column == AliasColumn) {
        if (isEnter(event)) {
            m_aliasEdit->hide();
            m_grid->setFocus();
        } else if (m_aliasEdit->isVisible()) {
            // Only Backspace or an alias character replaces the alias; other keys are swallowed.
            if (event->key() == Qt::Key_Backspace) {
                focusEditorWith(m_aliasEdit, QString());
                m_editor.typeIntoCurrentCell(QString());
            } else if (const auto c = InputRules::acceptKey(CharSet::Alias, typed); !typed.isNull() && c) {
                focusEditorWith(m_aliasEdit, QString(*c));
                m_editor.typeIntoCurrentCell(QString(*c));
            }
        }
        // On the alias column, any printable key and Backspace are used up even when the editor is
        // closed. Other keys, Enter among them, go on to the view.
        return !typed.isNull() || event->key() == Qt::Key_Backspace;
    }
    // Which cells are frequency cells is decided by the editor, not by the column alone.
    const bool frequencyCell = m_editor.editorFor(current.column, current.channel) == ChannelEditor::InPlaceEditor::Frequency;
    if (frequencyCell && m_frequencyEdit->isVisible()) {
        if (isEnter(event)) {
            m_frequencyEdit->setFocus();
            return true;
        }
        // Only ASCII digits typed on the grid start a new frequency; the first digit replaces the
        // cell's text.
        if (typed.isDigit() && typed.unicode() < 128) {
            focusEditorWith(m_frequencyEdit, QString(typed));
            m_editor.typeIntoCurrentCell(QString(typed));
            return true;
        }
    }
    // Backspace is used up here; other keys go on to the view for navigation.
    return event->key() == Qt::Key_Backspace;
}

void ChannelTablePage::focusEditorWith(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setFocus();
    edit->setCursorPosition(int(text.size()));
}

// Scrolling moves the cells out from under the editors, so the editors are closed.
void ChannelTablePage::gridScrolled() { hideEditors(); }

bool ChannelTablePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_frequencyEdit)
            return frequencyEditorKey(key);
        // Enter in the alias edit closes it; the text is already in the channel, since each edit
        // was sent as it was typed.
        if (watched == m_aliasEdit && isEnter(key)) {
            m_aliasEdit->hide();
            m_grid->setFocus();
            return true;
        }
    }
    // The tone list closes when it loses focus, except to its own popup, which would otherwise
    // close it as soon as it drops down.
    if (watched == m_toneList && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        m_toneList->hide();
    }
    return QWidget::eventFilter(watched, event);
}

bool ChannelTablePage::frequencyEditorKey(QKeyEvent *event)
{
    // Enter commits the frequency and then reopens the same cell, so the editor comes back showing
    // the value as stored.
    if (isEnter(event)) {
        m_frequencyEdit->hide();
        m_grid->setFocus();
        m_editor.sendallcell();
        clickCell(m_grid->currentIndex());
        return true;
    }
    // Any other key is let through or refused by refusesFrequencyKey.
    return refusesFrequencyKey(m_frequencyEdit, event);
}

// The heading is drawn flat, without the padding a style adds, in the look's colours.
void ChannelTablePage::styleHeader()
{
    // The style sheet fixes its colours when it is set, so changeEvent reapplies it whenever the
    // palette changes.
    m_grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: %2; border: 0px;"
                       " border-right: 1px solid %3; border-bottom: 1px solid %3; }")
            .arg(palette().color(QPalette::Button).name(), palette().color(QPalette::ButtonText).name(),
                 palette().color(QPalette::Mid).name()));
}

void ChannelTablePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        styleHeader();
}

void ChannelTablePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The grid takes focus when the page appears, so typing goes straight to gridKey.
    m_grid->setFocus();
}

void ChannelTablePage::hideEditors()
{
    m_frequencyEdit->hide();
    m_toneList->hide();
    m_aliasEdit->hide();
}

// The columns keep their proportions and share out the grid's width; the
// rows keep their height, so a taller grid shows more channels.
void ChannelTablePage::fitColumns()
{
    // Below BaseWidth the columns keep their base widths instead of shrinking.
    const int width = std::max(m_grid->viewport()->width(), BaseWidth);
    int base = 0;
    int edge = 0;
    for (int c = 0; c < ChannelColumnCount; ++c) {
        base += ColumnWidths[c];
        // Each column's right edge is the rounded, scaled running sum, so the widths always add up
        // to the full width. For example, with BaseWidth 740 and width 1110, the edges fall at 45,
        // 153 and 263, giving widths of 45, 108 and 110, and the last edge lands on 1110.
        const int next = (base * width + BaseWidth / 2) / BaseWidth;
        m_grid->setColumnWidth(c, next - edge);
        edge = next;
    }
    // New column widths move the cells, so the open editors are placed again.
    placeOpenEditors();
}

void ChannelTablePage::placeOpenEditors()
{
    const CurrentCell current = m_editor.currentCell();
    for (QWidget *editor : std::initializer_list<QWidget *>{m_frequencyEdit, m_aliasEdit}) {
        if (editor->isVisible())
            showEditorOver(editor, current.column, current.channel);
    }
    if (m_toneList->isVisible())
        showEditorOver(m_toneList, current.column, m_toneChannel);
}

void ChannelTablePage::showEditorOver(QWidget *editor, ChannelColumn column, int channel)
{
    // The editor is inset 3 pixels left and 2 pixels top inside the cell, so the grid lines still
    // show. hideMisplacedEditors depends on that top offset of 2.
    const QRect cell = m_grid->visualRect(m_model->index(ChannelTableModel::rowOfChannel(channel), column));
    editor->setGeometry(cell.left() + 3, cell.top() + 2, cell.width() - 4, cell.height() - 3);
    editor->show();
}

// An editor stays only over the current cell: once the current channel moves
// away from under it (move buttons), it closes.
void ChannelTablePage::hideMisplacedEditors()
{
    const CurrentCell current = m_editor.currentCell();
    const QRect cell = m_grid->visualRect(m_model->index(ChannelTableModel::rowOfChannel(current.channel), current.column));
    for (QWidget *editor : std::initializer_list<QWidget *>{m_frequencyEdit, m_toneList, m_aliasEdit}) {
        // An editor whose top no longer matches the current cell's top plus 2 belongs to a row
        // that has moved, so it is closed.
        if (editor->isVisible() && editor->y() != cell.top() + 2)
            editor->hide();
    }
}

// The open editors follow changes made elsewhere (single-channel page, move
// buttons), but never overwrite what is being typed into them.
void ChannelTablePage::syncEditorTexts()
{
    const CurrentCell current = m_editor.currentCell();
    // Only frequency columns feed the frequency edit. An editor that has focus is left alone, so
    // typing is never overwritten.
    if (isFrequencyColumn(current.column) && !m_frequencyEdit->hasFocus())
        m_frequencyEdit->setText(m_config.field(current.channel, fieldOfColumn(current.column)));
    if (!m_aliasEdit->hasFocus())
        m_aliasEdit->setText(m_config.field(current.channel, Alias));
}

void ChannelTablePage::selectSilently(ChannelColumn column, int channel)
{
    m_grid->setCurrentSilently(m_model->index(ChannelTableModel::rowOfChannel(channel), column));
}

void ChannelTablePage::fillToneList()
{
    // The choice is kept across the refill; -1, from an empty list, becomes the first entry.
    const int position = m_toneList->currentIndex();
    m_toneList->clear();
    m_toneList->addItems(toneCodeList(m_config.valueTexts().OffText));
    m_toneList->setCurrentIndex(std::max(position, 0));
}

void ChannelTablePage::applyTexts(const PackTexts &pack)
{
    for (int column = 0; column < ChannelColumnCount; ++column) {
        // Columns whose packText is 0 keep the model's heading.
        if (const int number = channelColumnHeadings[size_t(column)].packText)
            m_model->setHeaderData(column, Qt::Horizontal, pack.text(number));
    }
    m_captions.apply(pack);
}
