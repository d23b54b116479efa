#include "file/ImageFile.h"

#include "file/SafeSave.h"

#include "model/MemoryImage.h"

#include <QFile>

Error readImageFile(const QString &path, MemoryImage &image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error(ErrorCode::FileRead, path, file.errorString());
    // One byte more than an image tells a longer file without reading all of it.
    const QByteArray bytes = file.read(MemoryImage::Size + 1);
    if (file.error() != QFileDevice::NoError)
        return Error(ErrorCode::FileRead, path, file.errorString());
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
