/*
 * Reads a file's bytes with one capped read, reporting open and read failures under the file's
 * path.
 */
#include "file/FileBytes.h"

#include <QFile>

Error readFileBytes(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ErrorCode::FileRead, path, file.errorString()};
    bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {ErrorCode::FileRead, path, file.errorString()};
    return {};
}
