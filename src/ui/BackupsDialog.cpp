/*
 * Shows the backups in a read-only table, one row per Backup in the order given, and lets the user
 * pick one to open or to use. Rows and m_backups share indices, so the selected row maps straight
 * back to its Backup. Both buttons accept the dialog and then emit the chosen backup. The Use
 * button also needs a backup whose image path is set.
 */
#include "ui/BackupsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int DialogWidth = 720;
constexpr int DialogHeight = 400;
enum Column { TimeColumn, KindColumn, ChannelsColumn, BandColumn, FileColumn, ColumnCount };

// The columns of one backup; "?" where the image is gone or does not decode.
QStringList cellsOf(const Backup &backup, const BackupsDialog::Texts &texts)
{
    // channelsInUse below 0 marks that case, and it also hides the band.
    const bool known = backup.channelsInUse >= 0;
    // The two known kinds get the dialog's texts; any other kind shows its stored text.
    const QString kind = backup.kind == ReadBackup ? texts.readKind : backup.kind == BeforeWriteBackup ? texts.beforeWriteKind : backup.kind;
    return {backup.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), kind,
            known ? QString::number(backup.channelsInUse) : QStringLiteral("?"), known ? backup.band : QStringLiteral("?"),
            backup.file()};
}

} // namespace

BackupsDialog::BackupsDialog(std::vector<Backup> backups, const Texts &texts, QWidget *parent)
    : QDialog(parent), m_backups(std::move(backups)), m_table(new QTableWidget(int(m_backups.size()), ColumnCount)),
      m_empty(new QLabel(texts.empty)), m_open(new QPushButton(texts.openText)), m_use(new QPushButton(texts.useText)),
      m_close(new QPushButton(texts.closeText))
{
    setWindowTitle(texts.title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(DialogWidth, DialogHeight);

    m_table->setHorizontalHeaderLabels({texts.timeHeading, texts.kindHeading, texts.channelsHeading, texts.bandHeading, texts.fileHeading});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Rows are filled in vector order and sorting is not enabled, which keeps row r paired with
    // m_backups[r] for selected().
    for (int row = 0; row < int(m_backups.size()); ++row) {
        const QStringList cells = cellsOf(m_backups[size_t(row)], texts);
        for (int column = 0; column < ColumnCount; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    // A long path loses its middle, not its name.
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_empty->setVisible(m_backups.empty());
    // An empty list shows the empty label and selects no row, so both buttons stay disabled.
    if (!m_backups.empty())
        m_table->selectRow(0);

    auto *buttons = new QDialogButtonBox;
    buttons->addButton(m_open, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_use, QDialogButtonBox::ActionRole);
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog is accepted first, so it is already closed when receivers of openRequested run.
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (const Backup *backup = selected()) {
            accept();
            emit openRequested(*backup);
        }
    });
    // A double-click runs the Open button's click and so reaches the same handler.
    connect(m_table, &QTableWidget::cellDoubleClicked, m_open, &QPushButton::click);
    connect(m_use, &QPushButton::clicked, this, [this] {
        if (const Backup *backup = selected()) {
            accept();
            emit useRequested(*backup);
        }
    });
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &BackupsDialog::updateButtons);
    // selectRow(0) ran before this connection existed, so the buttons get their first state here.
    updateButtons();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_empty);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
}

const Backup *BackupsDialog::selected() const
{
    const QList<QTableWidgetItem *> items = m_table->selectedItems();
    // With single-row selection every selected item lies in one row, so the first item's row is
    // the selection.
    return items.isEmpty() ? nullptr : &m_backups[size_t(items.first()->row())];
}

void BackupsDialog::updateButtons()
{
    const Backup *backup = selected();
    m_open->setEnabled(backup != nullptr);
    // The radio's content is an image; a backup whose image is gone cannot stand for it.
    m_use->setEnabled(backup && !backup->imagePath.isEmpty());
}
