#pragma once

#include "ChannelCsvImport.h"
#include "Error.h"

#include <QString>
#include <QVector>

class RadioConfig;

// Channels on the clipboard: lines of tab-separated cells with the columns of
// the CSV channel list, which spreadsheets take as rows of cells.

// The header line and one line for each non-empty channel among `channels`;
// a channel that cannot be written is left out and named in *skipped.
QString copyChannelsText(const RadioConfig &config, const QVector<int> &channels, QVector<Error> *skipped);

// Reads pasted text, tab-separated or comma-separated, into a preview whose
// rows fill the channels from options.start on, in their order: a Location
// column is not heeded, the rows go where they are pasted. Text without a
// header line is taken to hold the columns in the order copyChannelsText
// writes them, as rows copied back from a spreadsheet do.
Error previewChannelPaste(const QString &text, const ChannelCsvOptions &options, ChannelCsvPreview *preview);
