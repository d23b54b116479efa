#pragma once

#include "ChannelColumn.h"

#include <QAbstractTableModel>
#include <QStringList>

class RadioConfig;

// The channel table as the grid shows it, in the columns of ChannelColumn;
// one row per channel. It follows RadioConfig and never edits: the in-place
// editors write through ChannelEditor.
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ChannelTableModel(RadioConfig &config, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The language switch replaces the column headings.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    static int channelOfRow(int row) { return row + 1; }
    static int rowOfChannel(int channel) { return channel - 1; }

private:
    RadioConfig &m_config;
    QStringList m_headings;
};
