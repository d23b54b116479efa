#include "link/LinkEngine.h"

#include "link/Frame.h"
#include "link/LinkClock.h"
#include "link/Transport.h"

namespace {

constexpr qint64 UsPerMs = 1000;
// A reply begun when the wait ran out: its remaining bytes are due within
// their line time and this margin, which covers a USB adapter holding bytes
// back for its latency timer (up to 16 ms).
constexpr qint64 RestMarginUs = 20 * UsPerMs;
// A reply not even begun when the wait ran out may still be on its way: it is
// listened for this many waits longer.
constexpr int GraceWaits = 2;
// Before a repeat the line must have been silent this long, within the limit.
constexpr qint64 QuietUs = 20 * UsPerMs;
constexpr qint64 QuietLimitUs = 200 * UsPerMs;

} // namespace

LinkEngine::LinkEngine(Transport &transport, const LinkOptions &options, RunControl &control)
    : m_transport(transport), m_options(options), m_control(control)
{
}

void LinkEngine::note(LinkEvent event) const
{
    event.atUs = m_transport.clock().nowUs();
    m_control.trace(event);
}

void LinkEngine::portOpened()
{
    if (tracing())
        note(LinkEvent(LinkEvent::Kind::Opened));
}

void LinkEngine::discard(const QByteArray &bytes)
{
    m_bytesReceived += bytes.size();
    if (tracing() && !bytes.isEmpty())
        note(LinkEvent(LinkEvent::Kind::Discarded, bytes));
}

void LinkEngine::SendFrame(const QByteArray &frame)
{
    // Whatever is still in the line belongs to an earlier exchange.
    discard(m_transport.read(0));
    m_receiveBuffer.clear();
    m_echo = m_options.commMode == CommModeSingleHead ? frame : QByteArray();
    if (m_transport.write(frame))
        m_bytesSent += frame.size();
}

void LinkEngine::receive(const QByteArray &bytes)
{
    m_bytesReceived += bytes.size();
    // A single-head cable hands back what we sent before the radio's reply.
    qsizetype echoed = 0;
    while (echoed < bytes.size() && echoed < m_echo.size() && bytes.at(echoed) == m_echo.at(echoed))
        ++echoed;
    m_echo = echoed < bytes.size() ? QByteArray() : m_echo.mid(echoed);
    if (tracing() && echoed > 0)
        note(LinkEvent(LinkEvent::Kind::EchoRemoved, bytes.left(echoed)));
    m_receiveBuffer += bytes.mid(echoed);
}

Reply LinkEngine::exchange(const Request &request, int attempt)
{
    SendFrame(request.frame);
    if (tracing()) {
        LinkEvent sent(LinkEvent::Kind::Sent, request.frame);
        sent.request = request;
        sent.attempt = attempt;
        sent.limit = attempt ? HandshakeAttempts : 0;
        note(sent);
    }
    LinkClock &clock = m_transport.clock();
    const bool expectsReply = request.answer != ReplyKind::Nothing;
    const int margin = expectsReply ? m_options.extraWaitMs : 0;
    qint64 deadline = clock.nowUs() + (request.waitMs + margin) * UsPerMs;
    const bool fast = m_options.pacing == Pacing::Fast;
    bool waited = false;                // the protocol's wait is over
    bool graceLeft = request.mayBeLate;
    int bytesDue = -1;                  // of a begun reply, when its deadline was last moved
    // The reply is judged by what has arrived once the port is drained, not
    // by the clock: a process paused past the deadline still sees its reply.
    for (;;) {
        receive(m_transport.read(0));
        if (!m_transport.isOpen())
            break;
        const FrameStart start = readFrameStart(m_receiveBuffer);
        if (expectsReply && start.state == FrameStart::State::Whole && (fast || waited))
            break;
        const qint64 now = clock.nowUs();
        if (now >= deadline) {
            waited = true;
            if (!expectsReply || start.state == FrameStart::State::Whole)
                break;
            if (start.state == FrameStart::State::Partial && (bytesDue < 0 || start.missing < bytesDue)) {
                // The reply has begun: wait for the rest as long as it keeps coming.
                bytesDue = start.missing;
                deadline = now + bytesDue * LineByteUs + RestMarginUs;
                continue;
            }
            if (start.state == FrameStart::State::Empty && graceLeft) {
                graceLeft = false;
                deadline += GraceWaits * request.waitMs * UsPerMs;
                continue;
            }
            break;
        }
        if (start.state == FrameStart::State::Partial)
            // The rest of a begun frame takes its line time: wait for it in one go.
            clock.sleepUs(qMin(bytesToCome(request, start) * LineByteUs, deadline - now));
        else
            receive(m_transport.read(deadline - now));
    }
    Reply reply = judgeReply(m_receiveBuffer);
    if (tracing() && expectsReply) {
        LinkEvent received(LinkEvent::Kind::Received, m_receiveBuffer);
        received.request = request;
        received.reply = reply;
        note(received);
    }
    return reply;
}

int LinkEngine::bytesToCome(const Request &request, const FrameStart &start) const
{
    // Until its count has come, a reply that begins as the answer does is
    // taken to be as long as the answer.
    if (start.length == 0)
        return qMax(start.missing, answerLength(request, m_receiveBuffer) - int(m_receiveBuffer.size()));
    return start.missing;
}

void LinkEngine::settle(int bytesDue, qint64 quietUs)
{
    LinkClock &clock = m_transport.clock();
    const qint64 limit = clock.nowUs() + QuietLimitUs;
    qint64 lastArrival = clock.nowUs();
    QByteArray discarded;
    for (;;) {
        const qint64 now = clock.nowUs();
        const bool restCame = discarded.size() >= bytesDue;
        if ((restCame && now - lastArrival >= quietUs) || now >= limit || !m_transport.isOpen())
            break;
        const qint64 until = restCame ? qMin(limit, lastArrival + quietUs) : limit;
        const QByteArray bytes = m_transport.read(until - now);
        if (!bytes.isEmpty()) {
            discarded += bytes;
            lastArrival = clock.nowUs();
        }
    }
    discard(discarded);
}

std::optional<Reply> LinkEngine::transfer(const Request &request, TransferRule rule, ErrorCode refused)
{
    int repeats = 0;
    // An earlier copy of the request went unanswered or its answer was cut
    // off: that answer may still come, and must not be taken for the next
    // request's.
    bool answerOwed = false;
    for (;;) {
        if (cancelled())
            return std::nullopt;
        const Reply reply = exchange(request);
        if (portLost())
            return std::nullopt;
        const Verdict verdict = judgeAnswer(request, reply);
        if (verdict == Verdict::Answered) {
            if (rule == TransferRule::Counted)
                m_retryBudget = InitialRetryBudget;
            if (answerOwed)
                settle(0, request.waitMs * UsPerMs);
            return reply;
        }
        if (verdict == Verdict::Repeat && ++repeats > m_options.repeatLimit) {
            fail(linkError(ErrorCode::TooManyRepeats, request.address), request.address);
            return std::nullopt;
        }
        if (verdict == Verdict::Refused && (rule == TransferRule::Strict || --m_retryBudget <= 0)) {
            fail(linkError(refused, request.address), request.address);
            return std::nullopt;
        }
        if (tracing()) {
            LinkEvent retry(LinkEvent::Kind::Retry);
            retry.request = request;
            retry.afterRefusal = verdict == Verdict::Refused;
            retry.attempt = retry.afterRefusal ? InitialRetryBudget - m_retryBudget : repeats;
            retry.limit = retry.afterRefusal ? InitialRetryBudget - 1 : m_options.repeatLimit;
            note(retry);
        }
        answerOwed = answerOwed || reply.kind == ReplyKind::Nothing || reply.bytesDue > 0;
        // Busy is an answer: the radio waits for the same frame again.
        if (reply.kind != ReplyKind::Busy)
            settle(reply.bytesDue, QuietUs);
    }
}

bool LinkEngine::cancelled()
{
    if (!m_control.cancel.load())
        return false;
    fail(linkError(ErrorCode::Cancelled));
    return true;
}

bool LinkEngine::portLost()
{
    const Error error = m_transport.error();
    if (error.code != ErrorCode::PortLost)
        return false;
    fail(error);
    return true;
}

bool LinkEngine::stopped()
{
    return cancelled() || portLost();
}

void LinkEngine::fail(const Error &error, int address)
{
    if (m_result.error.failed())
        return;
    m_result.error = error;
    m_result.address = address;
    if (tracing()) {
        LinkEvent failed(LinkEvent::Kind::Failed);
        failed.error = error;
        note(failed);
    }
}

bool LinkEngine::handshake()
{
    // Not listened for beyond its wait: a late identification answers the
    // next handshake just as well, and a radio that is off costs 70 ms a try.
    const Request request{handshakeFrame(), ReplyKind::Identification, -1, -1, ShortWaitMs, false};
    for (int attempt = 0; attempt < HandshakeAttempts; ++attempt) {
        if (cancelled())
            return false;
        const Reply reply = exchange(request, attempt + 1);
        if (portLost())
            return false;
        if (judgeAnswer(request, reply) == Verdict::Answered)
            return true;
        if (reply.kind != ReplyKind::Nothing)
            settle(reply.bytesDue, QuietUs);
    }
    fail(linkError(ErrorCode::NoIdentification));
    return false;
}

bool LinkEngine::acknowledge()
{
    const Request request{acknowledgeFrame(), ReplyKind::Acknowledge, -1, -1, ShortWaitMs, true};
    return transfer(request, TransferRule::Strict, ErrorCode::NotAcknowledged).has_value();
}

void LinkEngine::endCommand()
{
    // No reply is examined; the wait gives the radio its time before the port closes.
    exchange(Request{endFrame(), ReplyKind::Nothing, -1, -1, ShortWaitMs, false});
}

std::optional<QByteArray> LinkEngine::ReadBlock(int address, int length, TransferRule rule)
{
    const Request request{readRequest(address, length), ReplyKind::Data, address, length, BlockWaitMs, true};
    const std::optional<Reply> reply = transfer(request, rule, ErrorCode::BlockFailed);
    if (!reply)
        return std::nullopt;
    return reply->frame.data();
}

bool LinkEngine::WriteBlock(int address, const QByteArray &data, TransferRule rule)
{
    const Request request{dataFrame(address, data), ReplyKind::Acknowledge, address, -1, BlockWaitMs, true};
    return transfer(request, rule, ErrorCode::BlockFailed).has_value();
}

void LinkEngine::step()
{
    ++m_progress;
    if (m_control.progress)
        m_control.progress(m_progress);
}

void LinkEngine::finishProgress()
{
    setProgress(ProgressMaximum);
}

void LinkEngine::setProgress(int count)
{
    m_progress = count;
    if (m_control.progress)
        m_control.progress(m_progress);
}
