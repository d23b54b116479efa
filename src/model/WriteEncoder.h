#pragma once

#include "CodecResult.h"
#include "MemoryImage.h"

#include <QByteArray>
#include <QString>
#include <vector>

class RadioConfig;

// The groups of a write in the order they are sent. A strict block that
// fails marks the run failed; the rest of its group is still sent and every
// later group is skipped. A counted block (a channel record) that fails ends the run.
enum class WriteGroup { Channels, PowerOnMessage, Options, KeysDtmf, CallList, Cleared, Password, OwnIdStun, PttIdCodes };

struct WriteBlock {
    int address;
    QByteArray data;
    TransferRule rule;
    WriteGroup group;
    bool step; // advances the progress count once sent (also when a strict block failed)
};

using WritePlan = std::vector<WriteBlock>;

// Everything the write sends, in order: record and alias of channels
// 1..199 alternating, power-on message, options, keys and DTMF system, call
// list, the cleared region 0000-007F, the password (only while "mima enabl"
// is on), own ID and stun code, PTT ID codes. Refused before anything is
// sent when a value cannot be encoded; the reason names the channel and field.
CodecResult<WritePlan> encodeWriteBlocks(const RadioConfig &config, int firstBandChannel);

// What the options block says when no channel lies in the selected band.
constexpr int NoChannelInBand = 0xFF;
// The first non-empty channel whose receive frequency f lies in the selected
// band's receive range (lower <= f < upper), or NoChannelInBand.
int firstBandChannel(const RadioConfig &config);
// As the transfer window does when it is shown: works out the first band
// channel and, when there is none, selects "VFO" and "MR freq.".
int applyFirstBandChannel(RadioConfig &config);

// What the radio's memory holds once every block has been written.
void applyWriteBlocks(const WritePlan &plan, MemoryImage &image);
