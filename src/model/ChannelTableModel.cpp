#include "ChannelTableModel.h"

#include "RadioConfig.h"

namespace {

constexpr const char *headerTexts[ChannelTableModel::ColumnCount] = {
    "信道", "接收频率", "QT/DQT解码", "发射频率", "QT/DQT编码", "发射功率",
    "宽/窄带", "扫描添加", "DTMF", "PTT ID", "信道别名", "更多...",
};

} // namespace

ChannelTableModel::ChannelTableModel(RadioConfig &config, QObject *parent)
    : QAbstractTableModel(parent)
    , m_config(config)
{
    for (const char *text : headerTexts)
        m_headings << QString::fromUtf8(text);
    connect(&m_config, &RadioConfig::channelChanged, this, [this](int n) {
        emit dataChanged(index(rowOfChannel(n), 1), index(rowOfChannel(n), VisibleFieldCount), {Qt::DisplayRole});
    });
}

int ChannelTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ChannelCount; }

int ChannelTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ChannelTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const int channel = channelOfRow(index.row());
    switch (index.column()) {
    case LabelColumn:
        return channelLabel(channel);
    case MoreColumn:
        return QStringLiteral(">>");
    default:
        return m_config.field(channel, fieldOfColumn(index.column()));
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return m_headings.at(section);
}

// The label column is fixed: it can be neither clicked nor reached with the keys.
Qt::ItemFlags ChannelTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() == LabelColumn)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool ChannelTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= ColumnCount)
        return false;
    m_headings[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}
