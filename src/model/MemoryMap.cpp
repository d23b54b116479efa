/*
 * Lists the blocks of a full read in order, each with the failure rule and progress flag it is
 * read with.
 */
#include "MemoryMap.h"

#include "ChannelRecord.h"

std::vector<ReadStep> readPlan()
{
    using namespace MemoryMap;
    const auto strict = [](const MemoryBlock &b, bool step) { return ReadStep{b.address, b.readLength, TransferRule::Strict, step}; };
    std::vector<ReadStep> plan;
    plan.push_back(strict(BandLimits, false));
    for (int n = 1; n <= ChannelCount; ++n) {
        const MemoryBlock record = channelRecord(n);
        // Channel records are counted blocks and advance progress; each one's alias follows as a
        // strict block without a step, so progress moves once per channel.
        plan.push_back({record.address, record.readLength, TransferRule::Counted, true});
        plan.push_back(strict(alias(n), false));
    }
    plan.push_back(strict(PowerOnMessage, true));
    plan.push_back(strict(Options, true));
    plan.push_back(strict(KeysDtmf, true));
    for (int i = 0; i < CallListBlockCount; ++i) {
        const MemoryBlock block = callList(i);
        plan.push_back({block.address, block.readLength, TransferRule::Counted, true});
    }
    plan.push_back(strict(PttIdCodes, true));
    plan.push_back(strict(Password, true));
    // The last block ends the read; the gauge then jumps to its maximum.
    plan.push_back(strict(OwnIdStun, false));
    return plan;
}
