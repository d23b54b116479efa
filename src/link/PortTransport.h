#pragma once

#include "link/Transport.h"

#include <QString>
#include <memory>

class VirtualRadio;

// The transport behind a port name: "virtual" reaches the given virtual
// radio in real time, anything else is a serial port (COM1..COM4 or a device).
// The virtual radio is reached through the cable of commMode: a single-head
// cable echoes every byte the program sends.
std::unique_ptr<Transport> makeTransport(const QString &portName, VirtualRadio &virtualRadio, int commMode);
