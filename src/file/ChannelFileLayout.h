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
    const char *key;
    LineKind kind;
    int field; // ListId, SwitchId, NumberId or TextId by kind; -1 for none
};

inline constexpr const char *ChannelFileHeader = "ORT-Kestra MEMORY CHANNEL";

// Lines 1 to 68 in file order; line n is entry n - 1.
inline constexpr std::array<ChannelFileLine, 68> channelFileLines{{
    {ChannelFileHeader, LineKind::Header, -1},
    {"", LineKind::Empty, -1},
    {"", LineKind::Empty, -1},
    {"BAND_Rx ", LineKind::Band, int(ListId::BAND_Rx)},
    {"BAND_Tx ", LineKind::Band, int(ListId::BAND_Tx)},
    {"BAND_Rx1 ", LineKind::Band, int(ListId::BAND_Rx1)},
    {"BAND_Tx1 ", LineKind::Band, int(ListId::BAND_Tx1)},
    {"APO ", LineKind::Position, int(ListId::APO)},
    {"scankind ", LineKind::Position, int(ListId::scankind)},
    {"step ", LineKind::Position, int(ListId::step)},
    {"VFO/MR ", LineKind::Position, int(ListId::VFOMR)},
    {"MR freq./MR CH ", LineKind::Position, int(ListId::MRfreqMRCH)},
    {"Squelch ", LineKind::Position, int(ListId::Squelch)},
    {"TOT ", LineKind::Position, int(ListId::TOT)},
    {"Monitor ", LineKind::Position, int(ListId::Monitor)},
    {"Exp Freq. ", LineKind::Switch, int(SwitchId::ExpFreq)},
    {"Band ", LineKind::Position, int(ListId::Band)},
    {"Beep ", LineKind::Switch, int(SwitchId::Beep)},
    {"Key Lock ", LineKind::Switch, int(SwitchId::KeyLock)},
    {"Save ", LineKind::Switch, int(SwitchId::Save)},
    {"EMG ", LineKind::Switch, int(SwitchId::EMG)},
    {"FM Enable ", LineKind::Switch, int(SwitchId::FMEnable)},
    {"ALIAS Enable ", LineKind::Switch, int(SwitchId::ALIASEnable)},
    {"OPMSG Enable ", LineKind::Switch, int(SwitchId::OPMSGEnable)},
    {"OPEN MSG NAM ", LineKind::Text, int(TextId::OpenMsgNam)},
    {"VoxSQL ", LineKind::Position, int(ListId::VoxSQL)},
    {"VoxDelay ", LineKind::Position, int(ListId::VoxDelay)},
    {"VoxRX ", LineKind::Switch, int(SwitchId::VoxRX)},
    {"", LineKind::Empty, -1},
    {"Digit Time ", LineKind::Number, int(NumberId::DigitTime)},
    {"Digit Space ", LineKind::Number, int(NumberId::DigitSpace)},
    {"First Digit ", LineKind::Number, int(NumberId::FirstDigit)},
    {"Pretime ", LineKind::Number, int(NumberId::Pretime)},
    {"*&#Delay ", LineKind::Number, int(NumberId::StarHashDelay)},
    {"ACK Decode ", LineKind::Switch, int(SwitchId::ACKDecode)},
    {"DTMF Side ", LineKind::Switch, int(SwitchId::DTMFSide)},
    {"Display PTT ID ", LineKind::Switch, int(SwitchId::DisplayPTTID)},
    {"PTT ID ", LineKind::Position, int(ListId::PttId)},
    {"BOT ", LineKind::Text, int(TextId::BOT)},
    {"EOT ", LineKind::Text, int(TextId::EOT)},
    {"Call0 ", LineKind::Text, int(TextId::Call0)},
    {"Call1 ", LineKind::Text, int(TextId::Call1)},
    {"Call2 ", LineKind::Text, int(TextId::Call2)},
    {"Call3 ", LineKind::Text, int(TextId::Call3)},
    {"Call4 ", LineKind::Text, int(TextId::Call4)},
    {"Call5 ", LineKind::Text, int(TextId::Call5)},
    {"Call6 ", LineKind::Text, int(TextId::Call6)},
    {"Call7 ", LineKind::Text, int(TextId::Call7)},
    {"Call8 ", LineKind::Text, int(TextId::Call8)},
    {"Call9 ", LineKind::Text, int(TextId::Call9)},
    {"Group ", LineKind::Position, int(ListId::Group)},
    {"Private ", LineKind::Text, int(TextId::Private)},
    {"Auto Reset ", LineKind::Number, int(NumberId::AutoReset)},
    {"Auto ACK ", LineKind::Switch, int(SwitchId::AutoACK)},
    {"DTMF Beep ", LineKind::Switch, int(SwitchId::DTMFBeep)},
    {"Strip ", LineKind::Switch, int(SwitchId::Strip)},
    {"EnStun ", LineKind::Switch, int(SwitchId::EnStun)},
    {"Stun ", LineKind::Switch, int(SwitchId::Stun)},
    {"Stun Code ", LineKind::Text, int(TextId::StunCode)},
    {"Stun Type ", LineKind::Position, int(ListId::StunType)},
    {"Key Assignment1 ", LineKind::Position, int(ListId::KeyAssignment1)},
    {"Key Assignment2 ", LineKind::Position, int(ListId::KeyAssignment2)},
    {"Key Assignment3 ", LineKind::Position, int(ListId::KeyAssignment3)},
    {"Key Assignment4 ", LineKind::Position, int(ListId::KeyAssignment4)},
    {"Key Assignment5 ", LineKind::Position, int(ListId::KeyAssignment5)},
    // The password itself is never stored in the file.
    {"mima enabl ", LineKind::Switch, int(SwitchId::mimaEnabl)},
    {"", LineKind::Empty, -1},
    {"", LineKind::Empty, -1},
}};

constexpr int SettingsLineCount = int(channelFileLines.size());
// Channel n is on line SettingsLineCount + n.
constexpr int ChannelFileLineCount = SettingsLineCount + ChannelCount;

// Band ranges are read back cut to this many characters ("400-470MHz").
constexpr int BandTextLength = 10;
