/*
 * Parses and compares port names: virtualTag decides whether a name is a virtual radio's and
 * extracts its tag, and isVirtualPort, isBlankVirtualPort and samePort all rest on it; COM1..COM4
 * map to system devices.
 */
#include "link/PortName.h"

#include <QRegularExpression>
#include <optional>

namespace {

// The tag after "virtual:", or nothing when the name is no virtual port's.
std::optional<QString> virtualTag(const QString &name)
{
    if (!name.startsWith(VirtualPortName, Qt::CaseInsensitive))
        return std::nullopt;
    const QString rest = name.mid(VirtualPortName.size());
    // A bare "virtual" yields an empty tag rather than nothing, so it counts as virtual and
    // matches only another bare "virtual".
    if (rest.isEmpty())
        return QString();
    static const QRegularExpression tag(QStringLiteral("^:([A-Za-z0-9]+)$"));
    const QRegularExpressionMatch match = tag.match(rest);
    if (!match.hasMatch())
        return std::nullopt;
    // Lowercased, so "virtual:Blank1" and "virtual:blank1" are the same port and both count as
    // blank.
    return match.captured(1).toLower();
}

} // namespace

bool isVirtualPort(const QString &name)
{
    return virtualTag(name).has_value();
}

bool isBlankVirtualPort(const QString &name)
{
    return virtualTag(name).value_or(QString()).startsWith(QLatin1String("blank"));
}

bool samePort(const QString &a, const QString &b)
{
    const std::optional<QString> tagA = virtualTag(a);
    const std::optional<QString> tagB = virtualTag(b);
    // A virtual name never equals a device name, and two virtual names are equal only when their
    // tags are.
    if (tagA || tagB)
        return tagA == tagB;
    return systemPortName(a) == systemPortName(b);
}

QString comPortName(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

int comPortNumber(const QString &name)
{
    for (int n = 1; n <= 4; ++n)
        if (name.compare(comPortName(n), Qt::CaseInsensitive) == 0)
            return n;
    return 0;
}

QString systemPortName(const QString &name)
{
#ifdef Q_OS_WIN
    return name;
#else
    const int number = comPortNumber(name);
    // For example "com2" becomes /dev/ttyS1, while "COM5" or a device path passes unchanged.
    return number ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : name;
#endif
}
