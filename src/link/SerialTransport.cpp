/*
 * Moves bytes over a serial port that is created by open() in the caller's thread and driven
 * without an event loop, so each write and read blocks in Qt's wait calls until the bytes move.
 * After every write or read, checkStillThere() looks for a vanished device, closes the port and
 * keeps the loss for error().
 */
#include "link/SerialTransport.h"

#include "link/PortError.h"
#include "link/PortName.h"

#include <QSerialPort>

SerialTransport::SerialTransport(const QString &name) : m_name(name), m_device(systemPortName(name)) {}

SerialTransport::~SerialTransport() = default;

bool SerialTransport::open()
{
    // Any earlier port is dropped first, so open() on an open transport starts afresh.
    close();
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(m_device);
    // The steps run in order and stop at the first failure; the local port is then destroyed on
    // return, m_port stays empty and isOpen() reports false.
    const bool opened = port->open(QIODevice::ReadWrite) && port->setBaudRate(QSerialPort::Baud9600)
        && port->setDataBits(QSerialPort::Data8) && port->setParity(QSerialPort::NoParity)
        && port->setStopBits(QSerialPort::OneStop) && port->setFlowControl(QSerialPort::NoFlowControl);
    if (!opened) {
        m_error = portError(m_name, port->error(), port->errorString(), devicePermitted(m_device));
        return false;
    }
    m_port = std::move(port);
    m_error = Error();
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

void SerialTransport::checkStillThere()
{
    // Only called after isOpen() passed, so m_port is set here.
    if (m_port->error() != QSerialPort::ResourceError && devicePresent(m_device))
        return;
    m_error = portError(m_name, QSerialPort::ResourceError, m_port->errorString(), true);
    close();
}

bool SerialTransport::write(const QByteArray &bytes)
{
    if (!isOpen())
        return false;
    // Without an event loop the bytes leave only while we wait for them.
    const bool written = m_port->write(bytes) == bytes.size()
        && (m_port->bytesToWrite() == 0 || m_port->waitForBytesWritten(1000));
    // Runs even when the write failed, so a pulled adapter still closes the port.
    checkStillThere();
    return written;
}

QByteArray SerialTransport::read(qint64 maxWaitUs)
{
    if (!isOpen())
        return {};
    // Without an event loop, bytes reach the port object only while it waits
    // for them, even when they are already there.
    if (m_port->bytesAvailable() == 0)
        m_port->waitForReadyRead(maxWaitUs > 0 ? int(qMax<qint64>(1, maxWaitUs / 1000)) : 0);
    const QByteArray bytes = m_port->readAll();
    checkStillThere();
    return bytes;
}
