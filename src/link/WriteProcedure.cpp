/*
 * Runs a write. The band limits block is read strictly first, and the run stops on a failed read
 * or blank band memory. The plan's blocks are then written in order. runOk is checked only where
 * the group changes, so a block refused without ending the run does not stop the rest of its
 * group. A refused Counted block or a stopped engine ends the run at once.
 */
#include "link/WriteProcedure.h"

#include "model/MemoryMap.h"
#include "model/SettingsBlocks.h"

#include <optional>

void writeProcedure(LinkEngine &engine, const WritePlan &plan)
{
    const MemoryBlock band = MemoryMap::BandLimits;
    const std::optional<QByteArray> limits = engine.ReadBlock(band.address, band.readLength, TransferRule::Strict);
    if (!limits)
        return;
    // This radio has not been set up for a band yet.
    if (isBlankBandMemory(*limits)) {
        engine.fail(linkError(ErrorCode::BlankBandMemory), band.address);
        return;
    }

    std::optional<WriteGroup> group;
    for (const WriteBlock &block : plan) {
        if (block.group != group) {
            if (!engine.runOk())
                return;
            group = block.group;
        }
        const bool sent = engine.WriteBlock(block.address, block.data, block.rule);
        if (!sent && (block.rule == TransferRule::Counted || engine.stopped()))
            return;
        if (block.step)
            engine.step();
    }
    if (engine.runOk())
        engine.finishProgress();
}

RunResult writeRadio(Transport &transport, const LinkOptions &options, RunControl &control, const WritePlan &plan)
{
    // The plan is captured by reference, so it must outlive the call to runTransfer.
    return runTransfer(transport, options, control, [&plan](LinkEngine &engine) { writeProcedure(engine, plan); });
}
