/*
 * Decides whether a path holds a channel file or a memory image, and opens it into a config
 * through the matching reader.
 */
#include "file/ConfigFile.h"

#include "file/ChannelFile.h"
#include "file/ChannelFileLayout.h"
#include "file/ImageFile.h"
#include "model/ImageDecoder.h"
#include "model/MemoryImage.h"

#include <QFile>
#include <QFileInfo>

ConfigFileKind configFileKind(const QString &path)
{
    QFile file(path);
    const QByteArray header(ChannelFileHeader);
    // The header bytes at the start of the file decide first, whatever the suffix is.
    if (file.open(QIODevice::ReadOnly) && file.read(header.size()) == header)
        return ConfigFileKind::ChannelFile;
    const QFileInfo info(path);
    // Otherwise a .img suffix in any case, or the exact image size, marks an image; anything else
    // is treated as a channel file, so the channel-file parser names what is wrong with it.
    if (info.suffix().compare(QLatin1String("img"), Qt::CaseInsensitive) == 0 || info.size() == MemoryImage::Size)
        return ConfigFileKind::MemoryImage;
    return ConfigFileKind::ChannelFile;
}

Error openConfigFile(RadioConfig &config, const QString &path)
{
    if (configFileKind(path) == ConfigFileKind::ChannelFile)
        return ChannelFile::open(config, path);
    MemoryImage image;
    if (const Error error = readImageFile(path, image); error.failed())
        return error;
    // The error from applyImage is tied to the path.
    return applyImage(image, config).error.within(path);
}
