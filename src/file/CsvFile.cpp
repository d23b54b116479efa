/*
 * Reads channel CSV files into a preview and writes channel exports, using the size-capped reader
 * and the atomic save; preview errors gain the file's path.
 */
#include "file/CsvFile.h"

#include "file/FileBytes.h"
#include "file/SafeSave.h"

#include <QFile>

namespace {

// Far more than the longest published channel list, far less than would
// strain memory.
constexpr qint64 MaxFileSize = 16 << 20;

Error readBytes(const QString &path, QByteArray *bytes)
{
    if (const Error error = readFileBytes(path, MaxFileSize, *bytes); error.failed())
        return error;
    // The reader returns up to one byte past the cap, so a longer result means an oversized file;
    // 16 << 20 is reported as 16 MiB.
    if (bytes->size() > MaxFileSize)
        return {ErrorCode::FileRead, path, QStringLiteral("the file is larger than %1 MiB").arg(MaxFileSize >> 20)};
    return {};
}

} // namespace

Error previewCsvFile(const QString &path, const ChannelCsvOptions &options, ChannelCsvPreview *preview)
{
    QByteArray bytes;
    if (const Error error = readBytes(path, &bytes); error.failed())
        return error;
    return previewChannelCsv(bytes, options, preview).within(path);
}

Error exportCsvFile(const RadioConfig &config, const QString &path, ChannelCsvExport *written)
{
    *written = exportChannelCsv(config);
    // *written is filled before the save starts, so it holds the export even when saving fails.
    return saveFile(path, written->bytes);
}
