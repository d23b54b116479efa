#include "file/ChannelFileReader.h"

#include "file/FileLine.h"
#include "model/GbkText.h"
#include "model/RadioConfig.h"

#include <algorithm>
#include <cmath>

namespace {

// The file's lines as bytes, without their line ends. A final line end does
// not start another line.
QList<QByteArray> splitLines(const QByteArray &bytes, int maxLines)
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    while (from < bytes.size() && lines.size() < maxLines) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        from = end + 1;
    }
    return lines;
}

// The key as errors name it, without its trailing space.
QString keyName(const ChannelFileLine &line) { return line.key.trimmed(); }

// The value of a position line: the decimal number up to the next space.
std::optional<int> positionValue(const QString &value)
{
    bool ok = false;
    const int position = value.left(value.indexOf(QLatin1Char(' '))).toInt(&ok, 10);
    return ok ? std::optional<int>(position) : std::nullopt;
}

// Spin values are whole numbers, but the line may carry any decimal number.
std::optional<int> numberValue(const QString &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return int(std::lround(std::clamp(number, -1e9, 1e9)));
}

// The line's receive frequency is empty when its 9th character, the first
// after "CHnnn | ", is a space; such a channel is left as it is.
std::optional<ChannelRecord> channelValue(const QString &line)
{
    constexpr int FieldsStart = 8;
    if (line.size() <= FieldsStart || line.at(FieldsStart) == QLatin1Char(' '))
        return std::nullopt;
    // Without the trailing space, each field ends in " |".
    const QString fields = line.mid(FieldsStart, line.size() - FieldsStart - 1);
    ChannelRecord record;
    qsizetype from = 0;
    for (QString &field : record.fields) {
        const qsizetype bar = fields.indexOf(QLatin1Char('|'), from);
        if (bar < 0)
            break;
        field = fields.mid(from, bar - from);
        field.chop(1);
        from = bar + 2;
    }
    return record;
}

} // namespace

Error parseChannelFile(const QByteArray &bytes, const QString &fileName, const RadioConfig &config,
                       ChannelFileContent *content)
{
    const auto failure = [&fileName](int line, const QString &detail) {
        return Error(ErrorCode::FileFormat, fileLine(fileName, line), detail);
    };
    const QList<QByteArray> raw = splitLines(bytes, ChannelFileLineCount);
    // Checked on the bytes, so that any other file is named for what it is.
    if (raw.isEmpty() || raw.first() != ChannelFileHeader)
        return failure(1, QStringLiteral("this is not a channel file: the first line must read \"%1\"")
                              .arg(QLatin1String(ChannelFileHeader)));
    if (raw.size() < SettingsLineCount)
        return failure(int(raw.size()) + 1, QStringLiteral("the file ends here, before its settings are complete"));

    QStringList lines;
    for (const QByteArray &line : raw) {
        QString text;
        if (const Error error = decodeGbk(line, &text); error.failed())
            return error.within(fileLine(fileName, int(lines.size()) + 1));
        lines << text;
    }

    ChannelFileContent parsed;
    for (int i = 0; i < SettingsLineCount; ++i) {
        const ChannelFileLine &layout = channelFileLines()[size_t(i)];
        // The key is not compared: each value sits at its line's fixed place.
        const QString value = lines.at(i).mid(layout.key.size());
        switch (layout.kind) {
        case LineKind::Header:
        case LineKind::Empty:
            break;
        case LineKind::Band:
            parsed.texts[size_t(i)] = value.left(BandTextLength);
            break;
        case LineKind::Text:
            parsed.texts[size_t(i)] = value;
            break;
        case LineKind::Switch:
            parsed.numbers[size_t(i)] = value.startsWith(QLatin1Char('1')) ? 1 : 0;
            break;
        case LineKind::Position: {
            const std::optional<int> position = positionValue(value);
            if (!position)
                return failure(i + 1, QStringLiteral("%1: %2 is not a list position")
                                          .arg(keyName(layout), quoted(value.left(value.indexOf(QLatin1Char(' '))))));
            // The list as it is now: a language can give it more entries. A
            // position outside it would leave the old value to go to the radio.
            const int entries = int(config.list(ListId(layout.field)).entries.size());
            if (*position < 0 || *position >= entries)
                return failure(i + 1, QStringLiteral("%1: position %2 is outside its list (0 to %3)")
                                          .arg(keyName(layout))
                                          .arg(*position)
                                          .arg(entries - 1));
            parsed.numbers[size_t(i)] = *position;
            break;
        }
        case LineKind::Number: {
            const std::optional<int> number = numberValue(value);
            if (!number)
                return failure(i + 1, QStringLiteral("%1: %2 is not a number").arg(keyName(layout), quoted(value)));
            parsed.numbers[size_t(i)] = *number;
            break;
        }
        }
    }
    for (int i = SettingsLineCount; i < lines.size(); ++i)
        parsed.channels.append(channelValue(lines.at(i)));

    *content = std::move(parsed);
    return {};
}

void applyChannelFile(const ChannelFileContent &content, RadioConfig &config)
{
    for (int i = 0; i < SettingsLineCount; ++i) {
        const ChannelFileLine &layout = channelFileLines()[size_t(i)];
        const QString &text = content.texts[size_t(i)];
        const int number = content.numbers[size_t(i)];
        switch (layout.kind) {
        case LineKind::Header:
        case LineKind::Empty:
            break;
        case LineKind::Band:
            config.selectOrAppend(ListId(layout.field), text);
            break;
        case LineKind::Position:
            config.setList(ListId(layout.field), number);
            break;
        case LineKind::Switch:
            config.setSwitch(SwitchId(layout.field), number == 1);
            break;
        case LineKind::Number:
            config.setNumber(NumberId(layout.field), number);
            break;
        case LineKind::Text:
            config.setText(TextId(layout.field), text);
            break;
        }
    }
    // After a load the caption shows band 1's receive range even when the
    // range shown did not change.
    config.refreshCaption();

    // Every channel's visible fields are emptied; a line fills its channel,
    // except where its receive frequency is empty: that channel keeps its
    // hidden fields.
    for (int n = 1; n <= ChannelCount; ++n) {
        const qsizetype i = n - 1;
        if (i < content.channels.size() && content.channels.at(i)) {
            config.setChannel(n, *content.channels.at(i));
            continue;
        }
        ChannelRecord record = config.channel(n);
        std::fill(record.fields.begin(), record.fields.begin() + VisibleFieldCount, QString());
        config.setChannel(n, record);
    }
}
