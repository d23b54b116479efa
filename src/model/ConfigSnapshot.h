#pragma once

#include "RadioConfig.h"

#include <array>

// Every settings field of a configuration at one moment: list positions,
// entries and enabled states, switches, spin values and texts.
struct SettingsState {
    std::array<ListField, countOf<ListId>()> lists;
    std::array<SwitchField, countOf<SwitchId>()> switches;
    std::array<int, countOf<NumberId>()> numbers{};
    std::array<TextField, countOf<TextId>()> texts;
};

// Whether two states hold the same settings. The entries of the lists a
// language rebuilds are the language's, not the configuration's: only the
// band lists' entries count.
bool sameSettings(const SettingsState &a, const SettingsState &b);

// The whole configuration at one moment, as undo keeps it.
struct ConfigSnapshot {
    ValueTexts words; // the words the channels were written in
    SettingsState settings;
    std::array<ChannelRecord, ChannelCount> channels;
};
