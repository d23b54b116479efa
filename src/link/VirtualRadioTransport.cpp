#include "link/VirtualRadioTransport.h"

#include "link/VirtualRadio.h"

VirtualRadioTransport::VirtualRadioTransport(VirtualRadio &radio, LinkClock &clock) : m_radio(radio), m_clock(clock) {}

bool VirtualRadioTransport::open()
{
    if (m_unplugged) {
        m_error = QStringLiteral("virtual: cable unplugged");
        return false;
    }
    m_open = true;
    m_error.clear();
    return true;
}

void VirtualRadioTransport::close()
{
    m_open = false;
    m_incoming.clear();
}

void VirtualRadioTransport::deliver(const QByteArray &bytes, qint64 fromUs)
{
    qint64 at = fromUs;
    for (char byte : bytes) {
        if (m_lineSpeed)
            at += LineByteUs;
        m_incoming.push_back({at, byte});
    }
    m_lineFreeUs = qMax(m_lineFreeUs, at);
}

bool VirtualRadioTransport::write(const QByteArray &bytes)
{
    if (!m_open) {
        m_error = QStringLiteral("virtual: port not open");
        return false;
    }
    // The request is on the line before the radio can answer it.
    const qint64 start = qMax(m_clock.nowUs(), m_lineFreeUs);
    const qint64 sent = start + (m_lineSpeed ? bytes.size() * LineByteUs : 0);
    m_lineFreeUs = sent;
    if (m_radio.faults().echo)
        deliver(bytes, start);
    deliver(m_radio.receive(bytes), sent);
    return true;
}

QByteArray VirtualRadioTransport::read(qint64 maxWaitUs)
{
    if (!m_open)
        return {};
    const qint64 now = m_clock.nowUs();
    if (m_incoming.empty() || m_incoming.front().atUs > now) {
        if (maxWaitUs <= 0)
            return {};
        const qint64 next = m_incoming.empty() ? now + maxWaitUs : qMin(now + maxWaitUs, m_incoming.front().atUs);
        m_clock.sleepUs(next - now);
    }
    QByteArray bytes;
    const qint64 until = m_clock.nowUs();
    while (!m_incoming.empty() && m_incoming.front().atUs <= until) {
        bytes.append(m_incoming.front().byte);
        m_incoming.pop_front();
    }
    return bytes;
}
