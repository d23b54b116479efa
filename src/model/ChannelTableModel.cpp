/*
 * Shows the configuration's channels as rows of a grid that cannot edit them. data reads each
 * field cell straight from RadioConfig on every request, and makes the label and ">>" cells
 * itself. Headings start as the built-in texts and are replaced through setHeaderData. A
 * channelChanged signal from the configuration repaints the row of that channel.
 */
#include "ChannelTableModel.h"

#include "RadioConfig.h"

ChannelTableModel::ChannelTableModel(RadioConfig &config, QObject *parent)
    : QAbstractTableModel(parent)
    , m_config(config)
{
    for (const ColumnHeading &heading : channelColumnHeadings)
        m_headings << QString::fromUtf8(heading.builtIn);
    // The row is the channel number minus one: a change to channel 3 repaints row 2, from the
    // receive frequency column through the alias column.
    connect(&m_config, &RadioConfig::channelChanged, this, [this](int n) {
        emit dataChanged(index(rowOfChannel(n), RxFreqColumn), index(rowOfChannel(n), AliasColumn), {Qt::DisplayRole});
    });
}

// A flat table: rows exist only under the invalid root index, one per channel.
int ChannelTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ChannelCount; }

int ChannelTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ChannelColumnCount; }

QVariant ChannelTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const int channel = channelOfRow(index.row());
    const ChannelColumn column = ChannelColumn(index.column());
    switch (column) {
    case LabelColumn:
        return channelLabel(channel);
    case MoreColumn:
        return QStringLiteral(">>");
    default:
        // Every other column is a channel field, read fresh on each request, so the model keeps no
        // copy that could go stale.
        return m_config.field(channel, fieldOfColumn(column));
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ChannelColumnCount)
        return {};
    return m_headings.at(section);
}

// The label column is fixed: it can be neither clicked nor reached with the keys.
Qt::ItemFlags ChannelTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() == LabelColumn)
        return Qt::NoItemFlags;
    // There is no ItemIsEditable flag, so the view opens no editor of its own.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool ChannelTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    // Only horizontal headings in the edit or display role are accepted; anything else returns
    // false and leaves the headings as they were.
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= ChannelColumnCount)
        return false;
    m_headings[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}
