#pragma once

#include <QString>

// The channel whose record or alias lies at `address`, 1..199; 0 for any other block.
int channelAtBlock(int address);

// What the block at `address` holds, for listings and reports: "channel 001
// record", "channel 001 alias", "options", "call list"...; empty for an
// address where no block of the radio begins.
QString blockContent(int address);
