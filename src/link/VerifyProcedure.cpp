/*
 * Reads back every block a write plan sent and compares it with the bytes sent, collecting every
 * difference before failing the run on the first; storedImage then builds what the radio holds
 * from a base image, the plan and those differences.
 */
#include "link/VerifyProcedure.h"

#include <optional>

bool verifyProcedure(LinkEngine &engine, const WritePlan &plan, std::vector<BlockMismatch> &mismatches)
{
    engine.setProgress(0);
    const int total = int(plan.size());
    for (int i = 0; i < total; ++i) {
        const WriteBlock &block = plan[size_t(i)];
        // Each block is read back as long as it was written: 11 bytes of the keys block, the cleared region too.
        const std::optional<QByteArray> stored = engine.ReadBlock(block.address, int(block.data.size()), block.rule);
        if (!stored)
            return false;
        if (*stored != block.data)
            mismatches.push_back({block.address, block.data, *stored});
        // E.g. with 4 blocks, the gauge stands at half its maximum after the second.
        engine.setProgress((i + 1) * ProgressMaximum / total);
    }
    if (!mismatches.empty()) {
        const int first = mismatches.front().address;
        engine.fail(linkError(ErrorCode::VerifyFailed, first), first);
    }
    // Returns true after a mismatch too: the read-back itself completed.
    return true;
}

MemoryImage storedImage(const MemoryImage &base, const WritePlan &plan, const std::vector<BlockMismatch> &mismatches)
{
    MemoryImage image = base;
    applyWriteBlocks(plan, image);
    for (const BlockMismatch &block : mismatches)
        image.setBlock(block.address, block.stored);
    return image;
}
