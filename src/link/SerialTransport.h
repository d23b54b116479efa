#pragma once

#include "link/LinkClock.h"
#include "link/Transport.h"

#include <memory>

class QSerialPort;

// A serial port at 9600 baud, 8 data bits, no parity, 1 stop bit. The port
// object is created by open() in the calling thread and used only there, so a
// run can live on a worker thread without an event loop.
class SerialTransport : public Transport {
public:
    // COM1..COM4 or a device path.
    explicit SerialTransport(const QString &name);
    ~SerialTransport() override;

    bool open() override;
    void close() override;
    bool isOpen() const override;
    Error error() const override { return m_error; }
    bool write(const QByteArray &bytes) override;
    QByteArray read(qint64 maxWaitUs) override;
    LinkClock &clock() override { return m_clock; }

private:
    // Notes a port that went away (a USB adapter pulled) and lets it go.
    void checkStillThere();

    QString m_name;
    QString m_device; // as the system names it
    Error m_error;
    std::unique_ptr<QSerialPort> m_port;
    SteadyClock m_clock;
};
