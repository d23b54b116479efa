/*
 * Adds up the size of every frame a write run exchanges by building each one, so the total follows
 * the frame layouts exactly.
 */
#include "link/LineCost.h"

#include "link/Frame.h"
#include "model/MemoryMap.h"

LineCost writeRunCost(const WritePlan &plan)
{
    const MemoryBlock band = MemoryMap::BandLimits;
    // A read reply has the layout of a write frame carrying the block.
    const QByteArray bandReply = dataFrame(band.address, QByteArray(band.readLength, '\0'));
    LineCost cost;
    // The acknowledge is counted twice: once sent after the identification and once as the radio's
    // identical reply.
    cost.bytes = handshakeFrame().size() + identificationFrame().size() + 2 * acknowledgeFrame().size()
                 + readRequest(band.address, band.readLength).size() + bandReply.size() + endFrame().size();
    for (const WriteBlock &block : plan) {
        ++cost.blocks;
        cost.bytes += dataFrame(block.address, block.data).size() + acknowledgeFrame().size();
    }
    return cost;
}
