#include "link/LineCost.h"

#include "link/Frame.h"
#include "model/MemoryMap.h"

namespace {

qint64 frameBytes(const QString &hex) { return BuildFrame(hex).size(); }

qint64 replyBytes(const QString &reply) { return reply.size() / 2; }

// A read reply has the layout of a write frame carrying the block.
qint64 readReplyBytes(int address, int length) { return frameBytes(writeFrame(address, QByteArray(length, '\0'))); }

} // namespace

LineCost writeRunCost(const WritePlan &plan)
{
    const MemoryBlock band = MemoryMap::BandLimits;
    LineCost cost;
    cost.bytes = frameBytes(HandshakeFrame) + replyBytes(IdentificationReply) + frameBytes(AcknowledgeRequest)
                 + replyBytes(AcknowledgeReply) + frameBytes(readRequest(band.address, band.readLength))
                 + readReplyBytes(band.address, band.readLength) + frameBytes(EndCommand);
    for (const WriteBlock &block : plan) {
        ++cost.blocks;
        cost.bytes += frameBytes(writeFrame(block.address, block.data)) + replyBytes(AcknowledgeReply);
    }
    return cost;
}
