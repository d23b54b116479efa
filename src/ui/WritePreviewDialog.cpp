/*
 * Builds a read-only, four-column table from an ImageDiff and frames it with a message and
 * buttons. Channel field differences come first, then setting differences, then raw block
 * differences shown in hex. An accept button exists only when Texts gives it a text; the close
 * button always exists, is the default and rejects. With no rows, the table is hidden and the
 * dialog shrinks around its message.
 */
#include "ui/WritePreviewDialog.h"

#include "file/ImageDiff.h"
#include "model/BlockName.h"
#include "model/ChannelRecordCodec.h"
#include "model/HexText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int DialogWidth = 640;
constexpr int DialogHeight = 420;

} // namespace

WritePreviewDialog::WritePreviewDialog(const ImageDiff &diff, const Texts &texts, QWidget *parent)
    : QDialog(parent), m_message(new QLabel(texts.message)), m_table(new QTableWidget(0, 4)), m_close(new QPushButton(texts.closeText))
{
    setWindowTitle(texts.title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(DialogWidth, DialogHeight);
    m_message->setWordWrap(true);
    // An empty message hides the label instead of leaving a blank line.
    m_message->setVisible(!texts.message.isEmpty());

    m_table->setHorizontalHeaderLabels({texts.itemHeading, texts.fieldHeading, texts.beforeHeading, texts.afterHeading});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Channel rows come first, one per changed field, with the item written as "CH" and the
    // channel label, as in CH002.
    for (const ChannelDifference &channel : diff.fields.channels)
        for (const FieldDifference &field : channel.fields)
            addRow(QStringLiteral("CH") + channelLabel(channel.channel), channelFieldName(field.field), field.before, field.after);
    for (const SettingDifference &setting : diff.fields.settings)
        addRow(setting.key, QString(), setting.before, setting.after);
    for (const BlockDifference &block : diff.blocks)
        addRow(hexNumber(block.address, 4), blockContent(block.address), toHexText(block.before), toHexText(block.after));
    m_table->setWordWrap(false);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    // With no differences at all, the table is hidden.
    m_table->setVisible(m_table->rowCount() > 0);

    auto *buttons = new QDialogButtonBox;
    // Without acceptText the dialog only informs, and m_accept stays null.
    if (!texts.acceptText.isEmpty()) {
        m_accept = buttons->addButton(texts.acceptText, QDialogButtonBox::AcceptRole);
        connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    }
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // A write is never the button Enter presses by chance.
    m_close->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    if (m_table->isHidden()) {
        // A message alone reads as a few lines, not as a column of words.
        m_message->setMinimumWidth(DialogWidth * 2 / 3);
        // The dialog was first sized for a table; with the table hidden it shrinks to the message
        // and buttons.
        adjustSize();
    }
}

// Appends one row at the end. The cells take the values as given, and the table's NoEditTriggers
// keeps them read-only.
void WritePreviewDialog::addRow(const QString &item, const QString &field, const QString &before, const QString &after)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    const QString cells[] = {item, field, before, after};
    for (int column = 0; column < 4; ++column)
        m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
}
