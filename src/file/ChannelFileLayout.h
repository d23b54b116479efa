#pragma once

#include "model/ChannelRecord.h"
#include "model/SettingsFields.h"

#include <array>

// How one of the first 68 lines of a channel file carries its value. Every
// key ends in a space and the value follows it directly.
enum class LineKind {
    Header,   // the whole line is the header text
    Empty,
    Band,     // the band range text as the list shows it
    Position, // list position, one space, the entry's text (only the position is read)
    Switch,   // "1" on, "0" off
    Number,   // spin value in its shortest decimal form
    Text,     // the rest of the line
};

struct ChannelFileLine {
    QString key; // with its trailing space; the whole line for the header
    LineKind kind = LineKind::Empty;
    int field = -1; // ListId, SwitchId, NumberId or TextId by kind; -1 for none
};

inline constexpr const char *ChannelFileHeader = "ORT-Kestra MEMORY CHANNEL";

constexpr int SettingsLineCount = 68;
// Channel n is on line SettingsLineCount + n.
constexpr int ChannelFileLineCount = SettingsLineCount + ChannelCount;

// Lines 1 to 68 in file order (line n is entry n - 1): the header, each
// settings field on the line the settings table gives it, the others empty.
const std::array<ChannelFileLine, SettingsLineCount> &channelFileLines();

// Band ranges are read back cut to this many characters ("400-470MHz").
constexpr int BandTextLength = 10;
