#pragma once

#include "link/TransferRun.h"
#include "model/MemoryImage.h"

// Reads every block of the radio in its read order into the image: band
// limits, record and alias of each channel, power-on message, options, keys
// and DTMF system, call list, PTT ID codes, password, own ID. Stops at the
// first block that fails; the image then holds what had arrived.
void readProcedure(LinkEngine &engine, MemoryImage &image);

// A whole read run. The configuration is not touched: the caller applies
// the image once the run has succeeded.
RunResult readRadio(Transport &transport, const LinkOptions &options, RunControl &control, MemoryImage &image);
