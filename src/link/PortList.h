#pragma once

#include "model/Error.h"

#include <QString>
#include <functional>
#include <vector>

// A serial port as the system describes it.
struct PortDescription {
    QString name;         // what --port and the port menu take: the device path
    QString description;  // "FT232R USB UART"; may be empty
    QString manufacturer; // may be empty
    QString usbId;        // vendor:product as four hex digits each, "0403:6001"; empty when not USB
    QString serialNumber; // may be empty
};

// The serial ports present now, in any order.
using PortEnumerator = std::function<std::vector<PortDescription>()>;
std::vector<PortDescription> systemPorts();

// Whether the serial port can be opened now: it is opened and closed at
// once. PortInUse when another program holds it.
Error probePort(const QString &name);

// A port of the list and whether it can be used now.
struct ListedPort {
    PortDescription port;
    // Ok: free; PortInUse: another program holds it; else why it cannot be opened.
    Error state;
};

// The ports by name, each opened and closed once to learn whether another
// program holds it (which, as any opening of a port, may toggle its control
// lines), and the virtual radio last.
std::vector<ListedPort> listPorts(const PortEnumerator &enumerate = systemPorts);

// The ports by name, without opening any: for a menu that opens often.
std::vector<PortDescription> describePorts(const PortEnumerator &enumerate = systemPorts);

// "FT232R USB UART (FTDI)": what the port menu shows beside the name; empty
// when the system tells nothing.
QString portCaption(const PortDescription &port);
