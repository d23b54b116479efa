#pragma once

#include "link/LinkClock.h"
#include "link/Transport.h"

#include <QByteArray>
#include <deque>

class VirtualRadio;

// The cable to a virtual radio. By default the radio answers at once and
// waits cost nothing on the given clock; in line-speed mode every byte takes
// as long as on the real cable, both ways. The line carries one direction at
// a time: a request goes out only once the radio has finished sending, late
// replies included.
class VirtualRadioTransport : public Transport {
public:
    VirtualRadioTransport(VirtualRadio &radio, LinkClock &clock);

    void setLineSpeed(bool on) { m_lineSpeed = on; }
    // A cable that cannot be opened, as an unplugged adapter; pulled while
    // open, the port goes away.
    void setUnplugged(bool unplugged);

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    Error error() const override { return m_error; }
    bool write(const QByteArray &bytes) override;
    QByteArray read(qint64 maxWaitUs) override;
    LinkClock &clock() override { return m_clock; }

private:
    struct Arrival {
        qint64 atUs;
        char byte;
    };
    // When the bytes that come back to back from the first one waiting have
    // all arrived: like a serial driver, the cable hands bytes over once the
    // line falls idle after them.
    qint64 burstEnd() const;
    // Puts the bytes on the line from the given time; returns when the last one has arrived.
    qint64 deliver(const QByteArray &bytes, qint64 fromUs);

    VirtualRadio &m_radio;
    LinkClock &m_clock;
    std::deque<Arrival> m_incoming;
    qint64 m_lineFreeUs = 0;
    bool m_lineSpeed = false;
    bool m_unplugged = false;
    bool m_open = false;
    Error m_error;
};
