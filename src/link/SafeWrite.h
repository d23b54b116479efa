#pragma once

#include "link/VerifyProcedure.h"
#include "model/MemoryImage.h"

#include <functional>
#include <optional>

// What a write does besides writing.
struct WriteSafeguards {
    // When set, the whole radio is read first, in the same run, and its
    // content handed to this function (to keep it as a backup); an error from
    // it ends the run before anything is written.
    std::function<Error(const MemoryImage &)> keepBefore;
    // Read back every written block once the write is done, before the end command.
    bool verify = false;
};

// What the run found out about the radio.
struct SafeWriteOutcome {
    std::optional<MemoryImage> before;     // the radio as read before the write
    bool written = false;                  // every block was acknowledged
    std::vector<BlockMismatch> mismatches; // with verify: blocks the radio holds otherwise
};

// The write procedure between an optional read of the radio and an optional
// read-back. Each pass shows on the gauge from 0 to its maximum.
void safeWriteProcedure(LinkEngine &engine, const WritePlan &plan, const WriteSafeguards &guards, SafeWriteOutcome &outcome);
