/*
 * Shows a read-only preview of a CSV channel import before anything changes: a summary line, a
 * table with one row for each channel the import would fill, and a list of notes on rows skipped
 * or changed. The constructor fills everything once from the ChannelCsvPreview and the
 * language-pack texts, and nothing updates afterwards. The caller reads the outcome from the
 * dialog's result, where Import accepts and Cancel rejects.
 */
#include "ui/CsvImportDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The table columns are the channel, the CSV line it came from, and then one column for each
// visible field, starting at FirstFieldColumn.
constexpr int ChannelColumn = 0;
constexpr int LineColumn = 1;
constexpr int FirstFieldColumn = 2;

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Cells are only enabled, so they can be neither selected nor edited, matching the table's
    // NoSelection and NoFocus.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

CsvImportDialog::CsvImportDialog(const ChannelCsvPreview &preview, const Texts &texts, QWidget *parent)
    : QDialog(parent)
    , m_summary(new QLabel)
    , m_channels(new QTableWidget(int(preview.channels.size()), FirstFieldColumn + VisibleFieldCount))
    , m_notes(new QListWidget)
{
    setWindowTitle(texts.title);
    m_summary->setText(texts.count.arg(preview.channels.size()).arg(preview.skippedRows()));

    // The channel heading comes first, then the line heading, then the field headings after the
    // channel one, so the headings line up with the columns filled below.
    QStringList headings{texts.fieldHeadings.value(0), texts.line};
    headings << texts.fieldHeadings.mid(1, VisibleFieldCount);
    m_channels->setHorizontalHeaderLabels(headings);
    m_channels->verticalHeader()->hide();
    m_channels->setSelectionMode(QAbstractItemView::NoSelection);
    m_channels->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; row < preview.channels.size(); ++row) {
        const CsvChannel &c = preview.channels.at(row);
        m_channels->setItem(row, ChannelColumn, cell(channelLabel(c.channel)));
        m_channels->setItem(row, LineColumn, cell(QString::number(c.line)));
        for (int f = 0; f < VisibleFieldCount; ++f)
            m_channels->setItem(row, FirstFieldColumn + f, cell(c.record[ChannelField(f)]));
    }
    m_channels->resizeColumnsToContents();

    for (const CsvRowNote &note : preview.notes)
        m_notes->addItem(note.text());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    m_import = buttons->addButton(texts.importButton, QDialogButtonBox::AcceptRole);
    // With no channel to fill, Import stays disabled and only Cancel can close the dialog.
    m_import->setEnabled(!preview.channels.isEmpty());
    m_import->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_channels, 3);
    auto *reported = new QLabel(texts.reported);
    layout->addWidget(reported);
    layout->addWidget(m_notes, 1);
    // The heading and its list appear only when the preview has notes.
    reported->setVisible(!preview.notes.isEmpty());
    m_notes->setVisible(!preview.notes.isEmpty());
    layout->addWidget(buttons);
    resize(760, 480);
}
