#pragma once

#include "Error.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

class RadioConfig;

// A channel list in the exchange layout, ready to be saved.
struct ChannelCsvExport {
    QByteArray bytes; // UTF-8, CR LF line ends, the full header first
    int channelCount = 0; // channels written
    QVector<Error> skipped; // channels that could not be written, each naming its channel
};

// The header and one record for each non-empty channel of `channels`. A
// channel holding a word or tone that is not the active language's is left
// out and reported in *skipped.
QVector<QStringList> channelCsvRecords(const RadioConfig &config, const QVector<int> &channels,
                                       QVector<Error> *skipped);

// Every non-empty channel. Reading the bytes back with the same words gives
// the same channels; the fields the layout has no column for take the
// New-channel defaults.
ChannelCsvExport exportChannelCsv(const RadioConfig &config);
