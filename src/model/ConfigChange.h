#pragma once

#include "ChannelRecord.h"
#include "SettingsFields.h"

#include <QString>
#include <vector>

class RadioConfig;

// One field value decoded from the radio, applied later through the
// configuration's setters so that each rule fires as a click would.
struct ConfigChange {
    enum class Kind { List, Switch, Number, Text, BandRange, Channel };

    Kind kind;
    int id;           // ListId, SwitchId, NumberId, TextId, or the channel number
    int value = 0;    // list position, switch state, number
    QString text;     // text field or band range text
    ChannelRecord record;

    static ConfigChange list(ListId id, int position) { return {Kind::List, int(id), position, {}, {}}; }
    static ConfigChange onOff(SwitchId id, bool on) { return {Kind::Switch, int(id), on ? 1 : 0, {}, {}}; }
    static ConfigChange number(NumberId id, int value) { return {Kind::Number, int(id), value, {}, {}}; }
    static ConfigChange textOf(TextId id, const QString &text) { return {Kind::Text, int(id), 0, text, {}}; }
    static ConfigChange bandRange(ListId id, const QString &text) { return {Kind::BandRange, int(id), 0, text, {}}; }
    static ConfigChange channel(int n, const ChannelRecord &record) { return {Kind::Channel, n, 0, {}, record}; }
};

using ConfigChanges = std::vector<ConfigChange>;

// Applies the changes in order through the setters of config.
void applyChanges(const ConfigChanges &changes, RadioConfig &config);
