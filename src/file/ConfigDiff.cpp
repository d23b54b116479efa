/*
 * Compares two configurations as a channel file would show them. Channels are compared record by
 * record, field by field, and settings through the text lines that ChannelFile::lines writes for
 * each config.
 */
#include "file/ConfigDiff.h"

#include "file/ChannelFile.h"
#include "file/ChannelFileLayout.h"
#include "model/RadioConfig.h"

namespace {

bool holdsSetting(LineKind kind)
{
    return kind != LineKind::Header && kind != LineKind::Empty;
}

} // namespace

ConfigDiff diffConfigs(const RadioConfig &before, const RadioConfig &after)
{
    ConfigDiff diff;
    for (int n = 1; n <= ChannelCount; ++n) {
        const ChannelRecord &was = before.channel(n);
        const ChannelRecord &is = after.channel(n);
        // Channels empty in both configs are skipped, even if their hidden fields differ.
        if ((was.isEmpty() && is.isEmpty()) || was == is)
            continue;
        // Added when it was empty before, Removed when it is empty after, otherwise Changed.
        ChannelDifference channel{n, was.isEmpty() ? ChannelChange::Added : is.isEmpty() ? ChannelChange::Removed : ChannelChange::Changed, {}};
        // Compares all ChannelFieldCount fields, hidden ones included.
        for (int f = 0; f < ChannelFieldCount; ++f) {
            const ChannelField field = ChannelField(f);
            if (was[field] != is[field])
                channel.fields.push_back({field, was[field], is[field]});
        }
        diff.channels.push_back(channel);
    }

    // The settings lines as the channel file writes them, so that a value is
    // shown and compared in the one form the file gives it.
    const QStringList wasLines = ChannelFile::lines(before);
    const QStringList isLines = ChannelFile::lines(after);
    for (int i = 0; i < SettingsLineCount; ++i) {
        const ChannelFileLine &line = channelFileLines()[size_t(i)];
        // Header and empty lines hold no setting and are skipped.
        if (!holdsSetting(line.kind) || wasLines.at(i) == isLines.at(i))
            continue;
        const int keyLength = int(line.key.size());
        // chopped(1) drops the key's trailing space, and mid(keyLength) leaves just each side's
        // value, such as "1".
        diff.settings.push_back({line.key.chopped(1), wasLines.at(i).mid(keyLength), isLines.at(i).mid(keyLength)});
    }
    return diff;
}
