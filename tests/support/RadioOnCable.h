#pragma once

#include "link/LinkClock.h"
#include "link/TransferRun.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"

#include <QStringList>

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

// How many frames of `kind` ("52" a read request, "57" a write) the radio
// received from the first frame of kind `from` on ("": from the first frame).
inline int framesFrom(const QStringList &frames, const char *from, const char *kind)
{
    qsizetype first = 0;
    while (first < frames.size() && !frames.at(first).startsWith(QLatin1String(from)))
        ++first;
    int count = 0;
    for (qsizetype i = first; i < frames.size(); ++i)
        count += frames.at(i).startsWith(QLatin1String(kind)) ? 1 : 0;
    return count;
}
