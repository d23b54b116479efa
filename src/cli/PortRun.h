#pragma once

#include "link/TransferRun.h"

struct TransferOptions;

// Runs a transfer on the options' port with a progress bar on stderr. Ctrl-C
// (or SIGTERM) cancels it between two exchanges; the end command still goes out.
RunResult runOnPort(const TransferOptions &options, int commMode, const Procedure &procedure);
