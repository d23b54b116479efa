/*
 * Reads and writes whole memory-image files: a read must be exactly MemoryImage::Size bytes and is
 * stored from address 0; a write hands the image's bytes to the atomic save.
 */
#include "file/ImageFile.h"

#include "file/FileBytes.h"
#include "file/SafeSave.h"

#include "model/MemoryImage.h"

#include <QFile>

Error readImageFile(const QString &path, MemoryImage &image)
{
    QByteArray bytes;
    if (const Error error = readFileBytes(path, MemoryImage::Size, bytes); error.failed())
        return error;
    // A file past the size is reported as "more", since only Size + 1 bytes were read.
    if (bytes.size() != MemoryImage::Size)
        return Error(ErrorCode::FileFormat, path,
                     QStringLiteral("a memory image is %1 bytes (addresses 0000 to 1C3F), this file has %2")
                         .arg(MemoryImage::Size)
                         .arg(bytes.size() > MemoryImage::Size ? QStringLiteral("more") : QString::number(bytes.size())));
    image.setBlock(0, bytes);
    return {};
}

Error writeImageFile(const MemoryImage &image, const QString &path)
{
    return saveFile(path, image.bytes());
}
