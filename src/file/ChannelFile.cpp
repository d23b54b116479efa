#include "file/ChannelFile.h"

#include "file/ChannelFileLayout.h"
#include "file/ChannelFileReader.h"
#include "model/RadioConfig.h"

#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>

namespace {

// Far beyond any channel file; a wrongly chosen huge file is refused unread.
constexpr qint64 MaxFileSize = 1 << 20;

const QString Separator = QStringLiteral(" | ");

QString settingsValue(const RadioConfig &config, const ChannelFileLine &line)
{
    switch (line.kind) {
    case LineKind::Header:
    case LineKind::Empty:
        return {};
    case LineKind::Band:
        return config.list(ListId(line.field)).shownText();
    case LineKind::Position: {
        const ListField &list = config.list(ListId(line.field));
        return QString::number(list.position) + QLatin1Char(' ') + list.shownText();
    }
    case LineKind::Switch:
        return config.isOn(SwitchId(line.field)) ? QStringLiteral("1") : QStringLiteral("0");
    case LineKind::Number:
        return QString::number(config.number(NumberId(line.field)));
    case LineKind::Text:
        return config.text(TextId(line.field));
    }
    return {};
}

QString channelLine(const RadioConfig &config, int n)
{
    QString line = QStringLiteral("CH") + channelLabel(n);
    for (const QString &field : config.channel(n).fields)
        line += Separator + field;
    return line + Separator;
}

} // namespace

QString ChannelFileError::text() const
{
    if (line <= 0)
        return QStringLiteral("%1: %2").arg(file, message);
    return QStringLiteral("%1, line %2: %3").arg(file).arg(line).arg(message);
}

namespace ChannelFile {

QStringList lines(const RadioConfig &config)
{
    QStringList out;
    out.reserve(ChannelFileLineCount);
    for (const ChannelFileLine &line : channelFileLines())
        out << line.key + settingsValue(config, line);
    for (int n = 1; n <= ChannelCount; ++n)
        out << channelLine(config, n);
    return out;
}

bool encode(const QStringList &lines, QByteArray *bytes, ChannelFileError *error)
{
    QStringEncoder encoder(ChannelFileEncoding, QStringConverter::Flag::Stateless);
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i) {
        out += encoder.encode(lines.at(i));
        if (encoder.hasError())
            return channelFileFailure(error, QString(), i + 1,
                                      QStringLiteral("the text holds a character that the GBK code page cannot store"));
        out += "\r\n";
    }
    *bytes = out;
    return true;
}

bool save(const RadioConfig &config, const QString &path, ChannelFileError *error)
{
    QByteArray bytes;
    if (!encode(lines(config), &bytes, error)) {
        if (error)
            error->file = path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return channelFileFailure(error, path, 0, file.errorString());
    if (file.write(bytes) != bytes.size())
        return channelFileFailure(error, path, 0, file.errorString());
    if (!file.commit())
        return channelFileFailure(error, path, 0, file.errorString());
    return true;
}

bool open(RadioConfig &config, const QString &path, ChannelFileError *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return channelFileFailure(error, path, 0, file.errorString());
    if (file.size() > MaxFileSize)
        return channelFileFailure(error, path, 0, QStringLiteral("the file is too large for a channel file"));
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return channelFileFailure(error, path, 0, file.errorString());
    if (bytes.size() > MaxFileSize)
        return channelFileFailure(error, path, 0, QStringLiteral("the file is too large for a channel file"));
    return load(config, bytes, path, error);
}

bool load(RadioConfig &config, const QByteArray &bytes, const QString &fileName, ChannelFileError *error)
{
    ChannelFileContent content;
    if (!parseChannelFile(bytes, fileName, &content, error))
        return false;
    applyChannelFile(content, config);
    return true;
}

} // namespace ChannelFile
