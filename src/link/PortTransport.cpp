/*
 * Chooses the transport for a port name: a virtual name reaches the virtual radio on the steady
 * wall clock, any other name a serial port.
 */
#include "link/PortTransport.h"

#include "link/PortName.h"
#include "link/SerialTransport.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"
#include "model/CommMode.h"

namespace {

struct ClockHolder {
    SteadyClock wallClock;
};

// The virtual radio on the wall clock, as a program sees a real radio.
class RealTimeVirtualTransport : private ClockHolder, public VirtualRadioTransport {
public:
    // ClockHolder is the first base, so wallClock is constructed before VirtualRadioTransport
    // receives a reference to it.
    explicit RealTimeVirtualTransport(VirtualRadio &radio) : VirtualRadioTransport(radio, wallClock) {}
};

} // namespace

std::unique_ptr<Transport> makeTransport(const QString &portName, VirtualRadio &virtualRadio, int commMode)
{
    if (isVirtualPort(portName)) {
        // Set on every call, so a single-head mode turns the radio's echo on and any other mode
        // turns it off.
        virtualRadio.faults().echo = commMode == CommModeSingleHead;
        return std::make_unique<RealTimeVirtualTransport>(virtualRadio);
    }
    return std::make_unique<SerialTransport>(portName);
}
