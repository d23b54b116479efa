#include "link/SerialTransport.h"

#include "link/PortName.h"

#include <QSerialPort>

SerialTransport::SerialTransport(const QString &name) : m_name(name) {}

SerialTransport::~SerialTransport() = default;

bool SerialTransport::open()
{
    close();
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(systemPortName(m_name));
    if (!port->open(QIODevice::ReadWrite)) {
        m_error = QStringLiteral("%1: %2").arg(m_name, port->errorString());
        return false;
    }
    const bool configured = port->setBaudRate(QSerialPort::Baud9600) && port->setDataBits(QSerialPort::Data8)
        && port->setParity(QSerialPort::NoParity) && port->setStopBits(QSerialPort::OneStop)
        && port->setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        m_error = QStringLiteral("%1: %2").arg(m_name, port->errorString());
        return false;
    }
    m_port = std::move(port);
    m_error.clear();
    return true;
}

void SerialTransport::close()
{
    if (m_port)
        m_port->close();
    m_port.reset();
}

bool SerialTransport::isOpen() const
{
    return m_port && m_port->isOpen();
}

bool SerialTransport::write(const QByteArray &bytes)
{
    if (!isOpen()) {
        m_error = QStringLiteral("%1: port not open").arg(m_name);
        return false;
    }
    // Without an event loop the bytes leave only while we wait for them.
    if (m_port->write(bytes) != bytes.size() || (m_port->bytesToWrite() > 0 && !m_port->waitForBytesWritten(1000))) {
        m_error = QStringLiteral("%1: %2").arg(m_name, m_port->errorString());
        return false;
    }
    return true;
}

QByteArray SerialTransport::read(qint64 maxWaitUs)
{
    if (!isOpen())
        return {};
    // Without an event loop, bytes reach the port object only while it waits
    // for them, even when they are already there.
    if (m_port->bytesAvailable() == 0)
        m_port->waitForReadyRead(maxWaitUs > 0 ? int(qMax<qint64>(1, maxWaitUs / 1000)) : 0);
    return m_port->readAll();
}
