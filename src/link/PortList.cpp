/*
 * Lists the serial ports for the port menu and the command line. systemPorts turns Qt's port
 * information into PortDescription values, describePorts sorts whatever an enumerator returns by
 * name, and listPorts also probes each port by opening and closing it, then appends the virtual
 * radio. portCaption builds the text shown beside a port's name.
 */
#include "link/PortList.h"

#include "link/PortName.h"
#include "link/SerialTransport.h"
#include "model/HexText.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace {

const QString VirtualRadioDescription = QStringLiteral("built-in virtual radio");

} // namespace

Error probePort(const QString &name)
{
    SerialTransport transport(name);
    // A failed open returns the transport's own error; success returns a default Error, which the
    // list reads as a free port.
    if (!transport.open())
        return transport.error();
    transport.close();
    return {};
}

std::vector<PortDescription> systemPorts()
{
    std::vector<PortDescription> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortDescription port{info.systemLocation(), info.description(), info.manufacturer(), {}, info.serialNumber()};
        // The USB id is filled only when both identifiers are known; otherwise it stays empty, as
        // for a built-in serial port.
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            port.usbId = hexNumber(info.vendorIdentifier(), 4).toLower() + ':' + hexNumber(info.productIdentifier(), 4).toLower();
        ports.push_back(port);
    }
    return ports;
}

std::vector<PortDescription> describePorts(const PortEnumerator &enumerate)
{
    std::vector<PortDescription> ports = enumerate();
    std::sort(ports.begin(), ports.end(), [](const PortDescription &a, const PortDescription &b) { return a.name < b.name; });
    return ports;
}

std::vector<ListedPort> listPorts(const PortEnumerator &enumerate)
{
    std::vector<ListedPort> listed;
    for (const PortDescription &port : describePorts(enumerate))
        listed.push_back({port, probePort(port.name)});
    // Appended after sorting so the virtual radio always comes last; it is never probed and its
    // state is a default Error.
    listed.push_back({{VirtualPortName, VirtualRadioDescription, {}, {}, {}}, {}});
    return listed;
}

QString portCaption(const PortDescription &port)
{
    // Only one text is shown when either is empty or the description already names the
    // manufacturer: an empty manufacturer gives the description alone, and both empty give an
    // empty caption.
    if (port.description.isEmpty() || port.manufacturer.isEmpty() || port.description.contains(port.manufacturer))
        return port.description.isEmpty() ? port.manufacturer : port.description;
    return QStringLiteral("%1 (%2)").arg(port.description, port.manufacturer);
}
