/*
 * Runs the read plan block by block through the engine into a memory image, and wraps that
 * procedure as a whole transfer run.
 */
#include "link/ReadProcedure.h"

#include "model/MemoryMap.h"

void readProcedure(LinkEngine &engine, MemoryImage &image)
{
    for (const ReadStep &block : readPlan()) {
        const std::optional<QByteArray> data = engine.ReadBlock(block.address, block.length, block.rule);
        // The engine has already marked the run failed; returning here also skips finishProgress.
        if (!data)
            return;
        image.setBlock(block.address, *data);
        // Only blocks marked as steps advance the progress gauge.
        if (block.step)
            engine.step();
    }
    engine.finishProgress();
}

RunResult readRadio(Transport &transport, const LinkOptions &options, RunControl &control, MemoryImage &image)
{
    return runTransfer(transport, options, control, [&image](LinkEngine &engine) { readProcedure(engine, image); });
}
