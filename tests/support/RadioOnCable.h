#pragma once

#include "link/LinkClock.h"
#include "link/TransferRun.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"

// The virtual radio on a cable whose waits cost nothing, unless the cable is
// set to line speed: link tests never depend on the machine's speed.
struct RadioOnCable {
    VirtualRadio radio;
    SimulatedClock clock;
    VirtualRadioTransport transport{radio, clock};
    LinkOptions options;
    RunControl control;

    RunResult run(const Procedure &procedure = {}) { return runTransfer(transport, options, control, procedure); }
};
