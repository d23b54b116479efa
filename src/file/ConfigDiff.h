#pragma once

#include "model/ChannelRecord.h"

#include <QString>
#include <vector>

class RadioConfig;

// A setting whose value differs, named by its channel-file key, with its
// values as the channel file holds them ("3 3分钟", "1", "400-470MHz").
struct SettingDifference {
    QString key; // without the trailing space: "TOT", "OPEN MSG NAM"
    QString before;
    QString after;
};

struct FieldDifference {
    ChannelField field;
    QString before;
    QString after;
};

enum class ChannelChange { Added, Removed, Changed };

// A channel that differs: every field that does, in channel-file order. An
// added channel is empty before (no receive frequency), a removed one after.
struct ChannelDifference {
    int channel; // 1..199
    ChannelChange change;
    std::vector<FieldDifference> fields;
};

struct ConfigDiff {
    std::vector<ChannelDifference> channels; // by channel number
    std::vector<SettingDifference> settings; // in channel-file order
    bool isEmpty() const { return channels.empty() && settings.empty(); }
};

// What changes when `after` replaces `before`: everything a channel file
// holds. A channel that is empty in both is not in use and has nothing to
// compare. The password is not in the channel file and is not compared.
ConfigDiff diffConfigs(const RadioConfig &before, const RadioConfig &after);
