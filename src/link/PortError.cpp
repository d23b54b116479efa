#include "link/PortError.h"

#include <QFileInfo>

Error portError(const QString &portName, QSerialPort::SerialPortError error, const QString &systemText, bool permitted)
{
    switch (error) {
    case QSerialPort::PermissionError:
        // Qt reports a port locked or held open elsewhere as a permission error.
        if (permitted)
            return {ErrorCode::PortInUse, portName, QStringLiteral("in use by another program")};
        break;
    case QSerialPort::ResourceError:
        return {ErrorCode::PortLost, portName, QStringLiteral("the port went away during the transfer (cable unplugged?)")};
    default:
        break;
    }
    return {ErrorCode::PortUnavailable, portName, systemText};
}

bool devicePermitted(const QString &systemName)
{
#ifdef Q_OS_WIN
    // COM ports are no files; the system refuses them only when they are taken.
    Q_UNUSED(systemName);
    return true;
#else
    const QFileInfo device(systemName);
    return device.exists() && device.isReadable() && device.isWritable();
#endif
}

bool devicePresent(const QString &systemName)
{
#ifdef Q_OS_WIN
    Q_UNUSED(systemName);
    return true;
#else
    return QFileInfo::exists(systemName);
#endif
}
