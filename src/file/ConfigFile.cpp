#include "file/ConfigFile.h"

#include "file/ChannelFile.h"
#include "file/ChannelFileLayout.h"
#include "file/ImageFile.h"
#include "model/ImageDecoder.h"
#include "model/MemoryImage.h"

#include <QFile>
#include <QFileInfo>

namespace {

Error channelFileError(const ChannelFileError &error)
{
    if (error.line > 0)
        return Error(ErrorCode::FileFormat, QStringLiteral("%1, line %2").arg(error.file).arg(error.line), error.message);
    return Error(ErrorCode::FileRead, error.file, error.message);
}

} // namespace

ConfigFileKind configFileKind(const QString &path)
{
    QFile file(path);
    const QByteArray header(ChannelFileHeader);
    if (file.open(QIODevice::ReadOnly) && file.read(header.size()) == header)
        return ConfigFileKind::ChannelFile;
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("img"), Qt::CaseInsensitive) == 0 || info.size() == MemoryImage::Size)
        return ConfigFileKind::MemoryImage;
    return ConfigFileKind::ChannelFile;
}

Error openConfigFile(RadioConfig &config, const QString &path)
{
    if (configFileKind(path) == ConfigFileKind::ChannelFile) {
        ChannelFileError error;
        return ChannelFile::open(config, path, &error) ? Error() : channelFileError(error);
    }
    MemoryImage image;
    if (const Error error = readImageFile(path, image); error.failed())
        return error;
    const CodecStatus applied = applyImage(image, config);
    if (!applied)
        return Error(ErrorCode::NotDecodable, path, applied.error);
    return {};
}
