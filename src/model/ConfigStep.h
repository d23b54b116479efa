#pragma once

#include "ConfigSnapshot.h"

#include <vector>

// What one user action changed in the configuration, kept to undo and redo
// it: the settings before and after, and each channel that changed. Undo and
// redo put back exactly what was there, rules not run again, in the words of
// the language active by then.
class ConfigStep {
public:
    ConfigStep(const ConfigSnapshot &before, const ConfigSnapshot &after);

    bool isEmpty() const;
    int changedChannels() const { return int(m_channels.size()); }

    void undo(RadioConfig &config) const { apply(config, false); }
    void redo(RadioConfig &config) const { apply(config, true); }

    // Text is typed and erased one key at a time, and a spin box moves one
    // step at a time: when this step and `next` change nothing but the same
    // text, typed on at its end or erased there, or the same spin value, this
    // step takes in `next` and returns true.
    bool absorb(const ConfigStep &next);

private:
    struct ChannelChange {
        int channel;
        ChannelRecord before;
        ChannelRecord after;
    };
    // The one text or spin value a step changed, when it changed nothing else.
    struct SoleChange {
        enum Kind { Text, Number, ChannelText } kind;
        int id; // TextId, NumberId or channel number
        ChannelField field;
        QString after;

        bool sameTarget(const SoleChange &o) const { return kind == o.kind && id == o.id && field == o.field; }
    };

    void apply(RadioConfig &config, bool after) const;
    std::optional<SoleChange> soleChange() const;

    ValueTexts m_words;
    SettingsState m_before;
    SettingsState m_after;
    std::vector<ChannelChange> m_channels;
};
