#include "link/PortName.h"

bool isVirtualPort(const QString &name)
{
    return name.compare(VirtualPortName, Qt::CaseInsensitive) == 0;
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
    return number ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : name;
#endif
}
