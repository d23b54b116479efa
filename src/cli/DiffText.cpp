/*
 * Renders configuration and image differences as the plain lines and the one-line summary that the
 * diff command and write --dry-run print. diffLines walks the channel differences and then the
 * setting differences; imageDiffLines adds a line for each differing memory block after those.
 */
#include "cli/DiffText.h"

#include "cli/PlainText.h"
#include "file/ConfigDiff.h"
#include "file/ImageDiff.h"
#include "model/BlockName.h"
#include "model/ChannelRecordCodec.h"
#include "model/Error.h"
#include "model/HexText.h"

#include <algorithm>

namespace {

// RxFreq "438.50000", RxTone "67.0", ... with the values on the channel's side that has them.
QString fieldValues(const ChannelDifference &channel)
{
    QStringList values;
    for (const FieldDifference &field : channel.fields)
        values << channelFieldName(field.field) + ' ' + quoted(channel.change == ChannelChange::Removed ? field.before : field.after);
    return values.join(QStringLiteral(", "));
}

} // namespace

QStringList diffLines(const ConfigDiff &diff)
{
    QStringList lines;
    for (const ChannelDifference &channel : diff.channels) {
        const QString label = QStringLiteral("channel ") + channelLabel(channel.channel);
        if (channel.change == ChannelChange::Added)
            lines << label + QStringLiteral(" added: ") + fieldValues(channel);
        else if (channel.change == ChannelChange::Removed)
            lines << label + QStringLiteral(" removed: ") + fieldValues(channel);
        else
            for (const FieldDifference &field : channel.fields)
                lines << QStringLiteral("%1 %2: %3 -> %4").arg(label, channelFieldName(field.field), quoted(field.before), quoted(field.after));
    }
    for (const SettingDifference &setting : diff.settings)
        lines << QStringLiteral("setting %1: %2 -> %3").arg(setting.key, quoted(setting.before), quoted(setting.after));
    return lines;
}

QString diffSummary(const ConfigDiff &diff)
{
    if (diff.isEmpty())
        return QStringLiteral("No differences.");
    const auto count = [&diff](ChannelChange change) {
        return std::size_t(std::count_if(diff.channels.begin(), diff.channels.end(),
                                         [change](const ChannelDifference &c) { return c.change == change; }));
    };
    // Only the first count goes through counted, so the noun appears once: 1 added, 0 removed and
    // 2 changed with 3 settings reads "1 channel added, 0 removed, 2 changed; 3 settings changed."
    return QStringLiteral("%1 added, %2 removed, %3 changed; %4 changed.")
        .arg(counted(count(ChannelChange::Added), "channel"))
        .arg(count(ChannelChange::Removed))
        .arg(count(ChannelChange::Changed))
        .arg(counted(diff.settings.size(), "setting"));
}

QStringList imageDiffLines(const ImageDiff &diff)
{
    QStringList lines = diffLines(diff.fields);
    for (const BlockDifference &block : diff.blocks)
        lines << QStringLiteral("block %1 %2: %3 -> %4")
                     .arg(hexNumber(block.address, 4), blockContent(block.address), toHexText(block.before), toHexText(block.after));
    return lines;
}
