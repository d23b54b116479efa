#pragma once

#include "link/LinkEngine.h"

#include <functional>

// The part of a run between the acknowledge step and the end command: the
// read or the write procedure.
using Procedure = std::function<void(LinkEngine &)>;

// One transfer run: port cycle, handshake, acknowledge, the procedure, and
// the end command, which is sent whatever happened before. The transport is
// left open, as the port stays open until its window closes.
RunResult runTransfer(Transport &transport, const LinkOptions &options, RunControl &control, const Procedure &procedure);
