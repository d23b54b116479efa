/*
 * Names blocks by address. Channel records and aliases are found by arithmetic on slot 0's address
 * and write length. Every other block is found in a table of single blocks and evenly spaced runs.
 * An address matching none of these gets 0 or an empty name.
 */
#include "BlockName.h"

#include "ChannelRecord.h"
#include "MemoryMap.h"

namespace {

using namespace MemoryMap;

struct NamedBlocks {
    int first; // address of the first block
    // 1 marks a single block; a larger count is a run spaced by stride.
    int count; // blocks of the same kind one after the other
    // Distance between consecutive blocks of a run; 0 and unused for a single block.
    int stride;
    const char *name;
};

// Each run's stride is the gap between its first two blocks, so runs must be evenly spaced.
constexpr NamedBlocks namedBlocks[] = {
    {PowerOnMessage.address, 1, 0, "power-on message"},
    {Options.address, 1, 0, "options"},
    {KeysDtmf.address, 1, 0, "keys and DTMF system"},
    {BandLimits.address, 1, 0, "band limits"},
    {callList(0).address, CallListBlockCount, callList(1).address - callList(0).address, "call list"},
    {cleared(0).address, ClearedBlockCount, cleared(1).address - cleared(0).address, "cleared"},
    {Password.address, 1, 0, "password"},
    {OwnIdStun.address, 1, 0, "own ID and stun code"},
    {PttIdCodes.address, 1, 0, "PTT ID codes"},
};

bool inRow(const NamedBlocks &row, int address)
{
    const int offset = address - row.first;
    if (row.count == 1)
        return offset == 0;
    // A run matches an offset that is a whole multiple of stride below count. For example, offset
    // 2*stride with count 3 is the third block.
    return offset >= 0 && offset % row.stride == 0 && offset / row.stride < row.count;
}

// n when `address` is the n-th of blocks `first`, first + stride... for n in 1..199.
int channelOf(int address, int first, int stride)
{
    const int offset = address - first;
    const int n = offset / stride;
    // offset > 0 leaves slot 0 itself out. For example, offset 3*stride gives channel 3, and
    // anything past ChannelCount gives 0.
    return offset > 0 && offset % stride == 0 && n <= ChannelCount ? n : 0;
}

} // namespace

int channelAtBlock(int address)
{
    const int record = channelOf(address, channelRecord(0).address, channelRecord(0).writeLength);
    // The record range is tried first; an address in neither range gives 0.
    return record ? record : channelOf(address, alias(0).address, alias(0).writeLength);
}

QString blockContent(int address)
{
    if (const int n = channelOf(address, channelRecord(0).address, channelRecord(0).writeLength))
        return QStringLiteral("channel %1 record").arg(channelLabel(n));
    if (const int n = channelOf(address, alias(0).address, alias(0).writeLength))
        return QStringLiteral("channel %1 alias").arg(channelLabel(n));
    for (const NamedBlocks &row : namedBlocks)
        if (inRow(row, address))
            return QLatin1String(row.name);
    return QString();
}
