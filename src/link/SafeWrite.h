#pragma once

#include "file/ImageDiff.h"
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
    // What the radio holds, when that is known already: keepBefore is handed
    // this instead, and the radio is not read first.
    std::optional<MemoryImage> known;
};

// What the run found out about the radio.
struct SafeWriteOutcome {
    std::optional<MemoryImage> before;     // the radio as read before the write
    bool started = false;                  // the write's first block was sent
    bool written = false;                  // every block was acknowledged
    bool readBack = false;                 // with verify: every written block was read back
    std::vector<BlockMismatch> mismatches; // with verify: blocks the radio holds otherwise

    // What the write would replace could not be kept, so nothing was written.
    bool backupFailed() const { return before && !started; }
};

// The write procedure between an optional read of the radio and an optional
// read-back. Each pass shows on the gauge from 0 to its maximum.
void safeWriteProcedure(LinkEngine &engine, const WritePlan &plan, const WriteSafeguards &guards, SafeWriteOutcome &outcome);

// What the radio holds after a run of safeWriteProcedure, as far as the run
// saw it; `known` is what was known of it before the run. Nothing sent: what
// it held before. Read back, matching or not: the write over what it held
// before. Written without a read-back, or stopped part way: unknown, since a
// radio may acknowledge a block it does not store.
std::optional<MemoryImage> contentAfterWrite(const std::optional<MemoryImage> &known, const WritePlan &plan,
                                             const SafeWriteOutcome &outcome);

// What a write would change on a radio that holds `radio`, by channel and
// field and by setting. Bytes that no field shows (the cleared region, an
// empty channel's alias as FF or as spaces) are the write's own habits and
// are left out, unless an image cannot be decoded: then every differing block
// is named.
ImageDiff writeChanges(const MemoryImage &radio, const WritePlan &plan, const RadioConfig &context);

// Where a verify found the radio holding something other than what was
// written: the written value before, the radio's after. `known` stands for
// the blocks the write did not touch when the run did not read them.
ImageDiff verifyDifferences(const std::optional<MemoryImage> &known, const WritePlan &plan, const SafeWriteOutcome &outcome,
                            const RadioConfig &context);
