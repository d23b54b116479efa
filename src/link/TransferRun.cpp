#include "link/TransferRun.h"

#include "link/LinkClock.h"
#include "link/Transport.h"

RunResult runTransfer(Transport &transport, const LinkOptions &options, RunControl &control, const Procedure &procedure)
{
    LinkEngine engine(transport, options, control);
    // Cycling an open port resets the radio's side of the cable; a port that
    // was closed only needs the settling time after opening.
    if (transport.isOpen()) {
        transport.close();
        transport.clock().sleepUs(PortCycleWaitMs * 1000);
    }
    if (!transport.open()) {
        engine.fail(transport.error());
        return engine.result();
    }
    engine.portOpened();
    transport.clock().sleepUs(PortCycleWaitMs * 1000);

    if (engine.handshake() && engine.acknowledge() && procedure)
        procedure(engine);
    engine.endCommand();

    RunResult result = engine.result();
    result.bytesOnWire = engine.bytesSent() + engine.bytesReceived();
    return result;
}
