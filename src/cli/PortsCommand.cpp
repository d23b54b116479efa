#include "cli/Commands.h"

#include "link/PortList.h"

#include <QTextStream>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Row = std::array<QString, 6>;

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
    std::array<int, 6> width{};
    for (const Row &row : rows)
        for (size_t i = 0; i < row.size(); ++i)
            width[i] = std::max(width[i], int(row[i].size()));
    QTextStream out(stdout);
    for (const Row &row : rows) {
        for (size_t i = 0; i + 1 < row.size(); ++i)
            out << row[i].leftJustified(width[i] + 2);
        out << row.back() << '\n';
    }
    return ExitSuccess;
}
