#pragma once

#include "link/TransferRun.h"
#include "model/MemoryImage.h"
#include "model/WriteEncoder.h"

#include <QByteArray>
#include <vector>

// A block the radio acknowledged but holds otherwise.
struct BlockMismatch {
    int address;
    QByteArray written;
    QByteArray stored;
};

// Reads back every block of the plan in the order it was written and
// compares it byte by byte with what was sent. Any difference fails the run
// (VerifyFailed, naming the first such block); every block is still read, so
// that `mismatches` holds them all. The gauge runs from 0 to its maximum again.
// True when every block was read back, whether it matched or not.
bool verifyProcedure(LinkEngine &engine, const WritePlan &plan, std::vector<BlockMismatch> &mismatches);

// What the radio holds after the write as far as a run has seen: `base` (the
// radio before) with the plan written into it and, where the read-back found
// other bytes, those.
MemoryImage storedImage(const MemoryImage &base, const WritePlan &plan, const std::vector<BlockMismatch> &mismatches = {});
