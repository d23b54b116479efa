/*
 * Checks, before any transfer, that a file could be saved at a path; returns a FileWrite error
 * naming the path and the first check that failed, or no error.
 */
#include "cli/OutputPath.h"

#include <QFileInfo>

Error checkOutputPath(const QString &path)
{
    const auto refuse = [&path](const QString &reason) { return Error(ErrorCode::FileWrite, path, reason); };
    const QFileInfo file(path);
    // A path ending in a separator has an empty file name and is refused here too.
    if (file.isDir() || file.fileName().isEmpty())
        return refuse(QStringLiteral("is a directory, not a file"));
    const QFileInfo dir(file.absolutePath());
    if (!dir.exists())
        return refuse(QStringLiteral("no such directory"));
    if (!dir.isDir())
        return refuse(QStringLiteral("%1 is not a directory").arg(dir.filePath()));
    if (!dir.isWritable())
        return refuse(QStringLiteral("the directory cannot be written"));
    if (file.exists() && !file.isWritable())
        return refuse(QStringLiteral("the file cannot be replaced"));
    return {};
}
