#include "link/SafeWrite.h"

#include "link/ReadProcedure.h"
#include "link/WriteProcedure.h"

void safeWriteProcedure(LinkEngine &engine, const WritePlan &plan, const WriteSafeguards &guards, SafeWriteOutcome &outcome)
{
    if (guards.keepBefore) {
        MemoryImage image;
        readProcedure(engine, image);
        if (!engine.runOk())
            return;
        outcome.before = image;
        // What is about to be replaced is kept, or nothing is replaced.
        if (const Error error = guards.keepBefore(image); error.failed()) {
            engine.fail(error);
            return;
        }
        engine.setProgress(0);
    }
    writeProcedure(engine, plan);
    if (!engine.runOk())
        return;
    outcome.written = true;
    if (guards.verify)
        verifyProcedure(engine, plan, outcome.mismatches);
}
