#pragma once

#include "link/TransferRun.h"
#include "model/WriteEncoder.h"

// Sends the plan to the radio. The band limits are read first: a radio whose
// band memory is blank gets nothing. A refused channel record ends the run; a
// refused alias marks it failed while the channel loop goes on; a failed
// block of a later group lets its group finish and skips every group after it.
void writeProcedure(LinkEngine &engine, const WritePlan &plan);

// A whole write run of an encoded configuration.
RunResult writeRadio(Transport &transport, const LinkOptions &options, RunControl &control, const WritePlan &plan);
