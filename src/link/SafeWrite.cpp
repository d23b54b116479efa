#include "link/SafeWrite.h"

#include "link/ReadProcedure.h"
#include "link/WriteProcedure.h"

void safeWriteProcedure(LinkEngine &engine, const WritePlan &plan, const WriteSafeguards &guards, SafeWriteOutcome &outcome)
{
    if (guards.keepBefore) {
        MemoryImage image;
        if (guards.known) {
            image = *guards.known;
        } else {
            readProcedure(engine, image);
            if (!engine.runOk())
                return;
            engine.setProgress(0);
        }
        outcome.before = image;
        // What is about to be replaced is kept, or nothing is replaced.
        if (const Error error = guards.keepBefore(image); error.failed()) {
            engine.fail(error);
            return;
        }
    }
    outcome.started = true;
    writeProcedure(engine, plan);
    if (!engine.runOk())
        return;
    outcome.written = true;
    if (guards.verify)
        outcome.readBack = verifyProcedure(engine, plan, outcome.mismatches);
}

std::optional<MemoryImage> contentAfterWrite(const std::optional<MemoryImage> &known, const WritePlan &plan,
                                             const SafeWriteOutcome &outcome)
{
    const std::optional<MemoryImage> before = outcome.before ? outcome.before : known;
    if (!outcome.started)
        return before;
    if (!outcome.readBack)
        return std::nullopt;
    // The blocks outside the write stay unread (FF) when nothing was known:
    // a blank band memory leaves the configuration's bands as they are.
    return storedImage(before.value_or(MemoryImage()), plan, outcome.mismatches);
}

ImageDiff writeChanges(const MemoryImage &radio, const WritePlan &plan, const RadioConfig &context)
{
    ImageDiff diff = diffImages(radio, storedImage(radio, plan), plan, context);
    if (diff.decoded)
        diff.blocks.clear();
    return diff;
}

ImageDiff verifyDifferences(const std::optional<MemoryImage> &known, const WritePlan &plan, const SafeWriteOutcome &outcome,
                            const RadioConfig &context)
{
    // Both sides share whatever the write did not touch, so only written blocks can differ.
    const MemoryImage base = outcome.before.value_or(known.value_or(MemoryImage()));
    return diffImages(storedImage(base, plan), storedImage(base, plan, outcome.mismatches), plan, context);
}
