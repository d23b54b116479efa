#pragma once

#include "model/ChannelCsvExport.h"
#include "model/ChannelCsvImport.h"
#include "model/Error.h"

#include <QString>

// Channel lists in CSV files, read and written the same way by the window and
// kestra-cli.

// Reads the file at path into a preview; nothing is changed yet. An error
// names the file (and the line).
Error previewCsvFile(const QString &path, const ChannelCsvOptions &options, ChannelCsvPreview *preview);

// Writes every non-empty channel of config to path, replacing the file only
// when the whole list has been written; *written tells what went in.
Error exportCsvFile(const RadioConfig &config, const QString &path, ChannelCsvExport *written);
