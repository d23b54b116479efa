/*
 * Turns a RadioConfig into channel-file lines and bytes, and reads such a file back into a config.
 * lines builds the settings lines from the layout table, then one line per channel. save encodes
 * each line to GBK, ends each with CR LF and hands the bytes to saveFile. open reads the bytes
 * under a size limit, and load parses all of them before applying any, so config changes only once
 * the parse has succeeded.
 */
#include "file/ChannelFile.h"

#include "file/FileBytes.h"
#include "file/ChannelFileLayout.h"
#include "file/ChannelFileReader.h"
#include "file/FileLine.h"
#include "model/GbkText.h"
#include "file/SafeSave.h"
#include "model/RadioConfig.h"

#include <QFile>

namespace {

// Far beyond any channel file; a wrongly chosen huge file is refused unread.
constexpr qint64 MaxFileSize = 1 << 20;

const QString Separator = QStringLiteral(" | ");

// The value that follows a settings line's key; header and empty lines get nothing, so they are
// written as their key alone.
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
        // For example "3 " followed by the entry's shown text; reading back uses only the
        // position.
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
    // Each field follows " | " and the line also ends with " | ", the form the reader splits on.
    QString line = QStringLiteral("CH") + channelLabel(n);
    for (const QString &field : config.channel(n).fields)
        line += Separator + field;
    return line + Separator;
}

} // namespace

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

Error save(const RadioConfig &config, const QString &path)
{
    const QStringList text = lines(config);
    QByteArray bytes;
    for (int i = 0; i < text.size(); ++i) {
        QByteArray line;
        if (const Error error = encodeGbk(text.at(i), &line); error.failed())
            return error.within(fileLine(path, i + 1));
        // Every line, the last included, ends in CR LF.
        bytes += line + "\r\n";
    }
    return saveFile(path, bytes);
}

Error open(RadioConfig &config, const QString &path)
{
    QByteArray bytes;
    if (const Error error = readFileBytes(path, MaxFileSize, bytes); error.failed())
        return error;
    // Anything longer than MaxFileSize is refused as too large for a channel file.
    if (bytes.size() > MaxFileSize)
        return {ErrorCode::FileRead, path, QStringLiteral("the file is too large for a channel file")};
    return load(config, bytes, path);
}

Error load(RadioConfig &config, const QByteArray &bytes, const QString &fileName)
{
    ChannelFileContent content;
    // Parsed against config's current lists; on an error the function returns before
    // applyChannelFile, so config is left as it was.
    if (const Error error = parseChannelFile(bytes, fileName, config, &content); error.failed())
        return error;
    applyChannelFile(content, config);
    return {};
}

} // namespace ChannelFile
