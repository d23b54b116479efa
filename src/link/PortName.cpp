#include "link/PortName.h"

#include <QSerialPort>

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

bool checkPort(const QString &name, QString *error)
{
    if (isVirtualPort(name))
        return true;
    QSerialPort port;
    port.setPortName(systemPortName(name));
    if (!port.open(QIODevice::ReadWrite)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(name, port.errorString());
        return false;
    }
    port.close();
    return true;
}
