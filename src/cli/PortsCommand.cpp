/*
 * Lists the serial ports found, one row each with description, manufacturer, USB ID, serial number
 * and whether it can be opened, printed as aligned columns under a heading.
 */
#include "cli/Commands.h"
#include "cli/PlainText.h"

#include "link/PortList.h"

#include <QTextStream>

#include <vector>

namespace {

using Row = QStringList;

QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString stateOf(const Error &state)
{
    switch (state.code) {
    case ErrorCode::None:
        return QStringLiteral("free");
    case ErrorCode::PortInUse:
        return QStringLiteral("in use by another program");
    default:
        // Any other code shows its detail, so the reason the port could not be opened is printed.
        return QStringLiteral("cannot be opened: ") + state.detail;
    }
}

} // namespace

// kestra-cli ports
int portsCommand(const Invocation &)
{
    std::vector<Row> rows{{QStringLiteral("PORT"), QStringLiteral("DESCRIPTION"), QStringLiteral("MANUFACTURER"),
                           QStringLiteral("USB ID"), QStringLiteral("SERIAL"), QStringLiteral("STATE")}};
    for (const ListedPort &listed : listPorts()) {
        const PortDescription &port = listed.port;
        rows.push_back({port.name, orDash(port.description), orDash(port.manufacturer), orDash(port.usbId),
                        orDash(port.serialNumber), stateOf(listed.state)});
    }
    QTextStream out(stdout);
    printColumns(out, rows);
    // Succeeds even when no port is found; then only the heading is printed.
    return ExitSuccess;
}
