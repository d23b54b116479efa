/*
 * Turns link events into text lines, each with the time since the run's start, a direction mark,
 * the bytes in spaced hex and a plain meaning. describeLinkEvent picks the meaning by event kind;
 * replies are judged by judgeAnswer before being called ok. TransferTrace appends lines through
 * addLine, which fixes a run's start time at its first line or at the port's opening, and finish()
 * writes the closing line and clears that start so the next event begins a new run.
 */
#include "link/TransferTrace.h"

#include "link/Frame.h"
#include "model/HexText.h"

namespace {

// Wide enough for a block write, the longest frame of the protocol.
constexpr int BytesColumn = 62;

// E.g. bytes 0x84 0xE2 become "84 E2".
QByteArray spacedHex(const QByteArray &bytes) { return bytes.toHex(' ').toUpper(); }

// "0310 (16 bytes)"
QString block(int address, int length)
{
    return QStringLiteral("%1 (%2 bytes)").arg(hexNumber(quint32(address), 4)).arg(length);
}

QString sentMeaning(const LinkEvent &event)
{
    const Frame frame(event.bytes);
    // The kind is read from the sent bytes themselves, not from the event.
    switch (frame.kind()) {
    case FrameKind::Handshake:
        return QStringLiteral("handshake try %1 of %2").arg(event.attempt).arg(event.limit);
    case FrameKind::Acknowledge:
        return QStringLiteral("acknowledge");
    case FrameKind::ReadRequest:
        return QStringLiteral("read ") + block(frame.address(), frame.length());
    case FrameKind::Data:
        return QStringLiteral("write ") + block(frame.address(), frame.length());
    case FrameKind::End:
        return QStringLiteral("end command");
    default:
        return QStringLiteral("frame");
    }
}

// What a reply is when it is not the one asked for.
QString wrongReply(const Request &request, const Reply &reply)
{
    switch (reply.kind) {
    case ReplyKind::Busy:
        return QStringLiteral("reply busy");
    case ReplyKind::Damaged:
        // Damaged replies are told apart in this order: a whole frame means its checksum failed,
        // bytes still due mean it was cut short, anything else means too many bytes.
        if (!reply.frame.bytes().isEmpty())
            return QStringLiteral("reply bad checksum");
        if (reply.bytesDue > 0)
            return QStringLiteral("reply short: %1 more bytes were due").arg(reply.bytesDue);
        return QStringLiteral("reply garbled: more bytes than one frame");
    case ReplyKind::Data:
        // Data was expected but for another block, as judgeAnswer did not accept it.
        if (request.answer == ReplyKind::Data)
            return QStringLiteral("reply wrong address: ") + block(reply.frame.address(), reply.frame.length());
        return QStringLiteral("reply for another request: data ") + block(reply.frame.address(), reply.frame.length());
    case ReplyKind::Acknowledge:
        return QStringLiteral("reply for another request: acknowledge");
    case ReplyKind::Identification:
        return QStringLiteral("reply for another request: identification");
    case ReplyKind::Other:
        return QStringLiteral("reply not understood");
    // Falls through to the text after the switch.
    case ReplyKind::Nothing:
        break;
    }
    return QStringLiteral("no reply");
}

QString receivedMeaning(const LinkEvent &event)
{
    const Reply &reply = event.reply;
    // Only an answer judged as the one asked for reads "reply ok"; any other goes to wrongReply,
    // even when its kind looks right.
    if (judgeAnswer(event.request, reply) != Verdict::Answered)
        return wrongReply(event.request, reply);
    switch (reply.kind) {
    case ReplyKind::Identification:
        return QStringLiteral("reply ok: identification");
    case ReplyKind::Acknowledge:
        return QStringLiteral("reply ok: acknowledge");
    case ReplyKind::Data:
        return QStringLiteral("reply ok: ") + block(reply.frame.address(), reply.frame.length());
    default:
        return QStringLiteral("reply ok");
    }
}

bool isPortError(ErrorCode code)
{
    return code == ErrorCode::PortUnavailable || code == ErrorCode::PortInUse || code == ErrorCode::PortLost;
}

char directionOf(LinkEvent::Kind kind)
{
    switch (kind) {
    case LinkEvent::Kind::Sent:
        return '>';
    case LinkEvent::Kind::Received:
    // Echoed and discarded bytes arrived from the line, so they are marked as coming from the
    // radio.
    case LinkEvent::Kind::EchoRemoved:
    case LinkEvent::Kind::Discarded:
        return '<';
    default:
        return '-';
    }
}

} // namespace

QString describeLinkEvent(const LinkEvent &event)
{
    switch (event.kind) {
    case LinkEvent::Kind::Opened:
        return QStringLiteral("port open");
    case LinkEvent::Kind::Sent:
        return sentMeaning(event);
    case LinkEvent::Kind::Received:
        return receivedMeaning(event);
    case LinkEvent::Kind::EchoRemoved:
        return QStringLiteral("echo removed");
    case LinkEvent::Kind::Discarded:
        return QStringLiteral("late bytes thrown away");
    case LinkEvent::Kind::Retry:
        return QStringLiteral("retry %1 of %2%3")
            .arg(event.attempt)
            .arg(event.limit)
            .arg(event.afterRefusal ? QStringLiteral(" after a refusal") : QString());
    case LinkEvent::Kind::Failed:
        if (event.error.code == ErrorCode::Cancelled)
            return QStringLiteral("cancelled");
        return (isPortError(event.error.code) ? QStringLiteral("port error: ") : QStringLiteral("failed: ")) + event.error.text();
    }
    return QString();
}

QString linkSettingsText(const LinkOptions &link)
{
    // The first arg fills %1 and %2 together, the second fills %3; dual-head, fast pacing and 0 ms
    // give "dual-head cable, fast pacing, 0 ms extra wait".
    return QStringLiteral("%1 cable, %2 pacing, %3 ms extra wait")
        .arg(link.commMode == CommModeSingleHead ? QStringLiteral("single-head") : QStringLiteral("dual-head"),
             link.pacing == Pacing::Fast ? QStringLiteral("fast") : QStringLiteral("fixed"))
        .arg(link.extraWaitMs);
}

void TransferTrace::begin(const QString &heading)
{
    m_text += "# " + heading.toUtf8() + '\n';
    // Clearing the start lets the first event after the heading restart the times at 0.0.
    m_startUs = -1;
}

void TransferTrace::add(const LinkEvent &event)
{
    // Each run's time counts from its port's opening; a port of its own may
    // bring a clock of its own.
    if (event.kind == LinkEvent::Kind::Opened)
        m_startUs = event.atUs;
    addLine(event.atUs, directionOf(event.kind), event.bytes, describeLinkEvent(event));
}

void TransferTrace::finish(const RunResult &result)
{
    // The result carries no time of its own, so the closing line takes the time of the last event.
    addLine(m_lastUs, '-', {}, QStringLiteral("run ended: ") + result.describe());
    m_startUs = -1;
}

std::function<void(const LinkEvent &)> TransferTrace::hook()
{
    // Captures this trace, so it must outlive every call of the hook.
    return [this](const LinkEvent &event) { add(event); };
}

void TransferTrace::addLine(qint64 atUs, char direction, const QByteArray &bytes, const QString &meaning)
{
    if (m_startUs < 0)
        m_startUs = atUs;
    m_lastUs = atUs;
    // E.g. start 1 000 000 µs and event 1 150 000 µs give 150.0, right-justified to nine
    // characters.
    const double ms = double(atUs - m_startUs) / 1000.0;
    m_text += QByteArray::number(ms, 'f', 1).rightJustified(9) + "  " + direction + "  "
        + spacedHex(bytes).leftJustified(BytesColumn) + "  " + meaning.toUtf8() + '\n';
}
