/*
 * Simulates the serial line to a virtual radio. A write puts the request on the line, hands it to
 * the radio, and queues each reply byte with the microsecond it arrives on the shared clock. A
 * read hands over the queued bytes whose time has come. m_lineFreeUs tracks when the line falls
 * idle, so a later request starts only after every earlier reply byte has arrived. Closing, or
 * unplugging while open, drops whatever is still queued.
 */
#include "link/VirtualRadioTransport.h"

#include "link/PortError.h"
#include "link/PortName.h"
#include "link/VirtualRadio.h"

VirtualRadioTransport::VirtualRadioTransport(VirtualRadio &radio, LinkClock &clock) : m_radio(radio), m_clock(clock) {}

void VirtualRadioTransport::setUnplugged(bool unplugged)
{
    m_unplugged = unplugged;
    if (unplugged && m_open) {
        // The error is recorded before close() so that error() still reports why an open port went
        // away.
        m_error = portError(VirtualPortName, QSerialPort::ResourceError, QString(), true);
        close();
    }
}

bool VirtualRadioTransport::open()
{
    if (m_unplugged) {
        m_error = portError(VirtualPortName, QSerialPort::DeviceNotFoundError, QStringLiteral("cable unplugged"), true);
        return false;
    }
    m_open = true;
    m_error = Error();
    return true;
}

void VirtualRadioTransport::close()
{
    m_open = false;
    m_incoming.clear();
}

qint64 VirtualRadioTransport::deliver(const QByteArray &bytes, qint64 fromUs)
{
    // Without line speed every byte lands at fromUs, so a whole piece arrives at once. With it,
    // each byte lands LineByteUs after the one before, the first one LineByteUs after fromUs.
    qint64 at = fromUs;
    for (char byte : bytes) {
        if (m_lineSpeed)
            at += LineByteUs;
        m_incoming.push_back({at, byte});
    }
    // qMax keeps the idle time from moving back when an echo, which starts at the request's start,
    // ends before bytes already queued.
    m_lineFreeUs = qMax(m_lineFreeUs, at);
    return at;
}

bool VirtualRadioTransport::write(const QByteArray &bytes)
{
    if (!m_open)
        return false;
    // The request is on the line before the radio can answer it.
    const qint64 start = qMax(m_clock.nowUs(), m_lineFreeUs);
    const qint64 sent = start + (m_lineSpeed ? bytes.size() * LineByteUs : 0);
    m_lineFreeUs = sent;
    // The echo is timed from when the request starts going out, so it overlaps the request instead
    // of following it.
    if (m_radio.faults().echo)
        deliver(bytes, start);
    qint64 at = sent;
    // Each piece's pause counts from the last byte of the piece before it, the first from the end
    // of the request.
    for (const ReplyPiece &piece : m_radio.receive(bytes))
        at = deliver(piece.bytes, at + piece.pauseUs);
    return true;
}

qint64 VirtualRadioTransport::burstEnd() const
{
    // Needs a non-empty queue; read calls it only when bytes are waiting.
    qint64 end = m_incoming.front().atUs;
    for (const Arrival &arrival : m_incoming) {
        // A gap of more than one byte time ends the burst; bytes closer than that count as back to
        // back.
        if (arrival.atUs > end + LineByteUs)
            break;
        end = arrival.atUs;
    }
    return end;
}

QByteArray VirtualRadioTransport::read(qint64 maxWaitUs)
{
    if (!m_open)
        return {};
    const qint64 now = m_clock.nowUs();
    if (m_incoming.empty() || m_incoming.front().atUs > now) {
        if (maxWaitUs <= 0)
            return {};
        const qint64 until = now + maxWaitUs;
        // Waits until the waiting burst has fully arrived, but never beyond maxWaitUs; with
        // nothing queued, the whole wait passes.
        m_clock.sleepUs((m_incoming.empty() ? until : qMin(until, burstEnd())) - now);
    }
    QByteArray bytes;
    const qint64 until = m_clock.nowUs();
    while (!m_incoming.empty() && m_incoming.front().atUs <= until) {
        bytes.append(m_incoming.front().byte);
        m_incoming.pop_front();
    }
    return bytes;
}
