#include "link/LinkEngine.h"

#include "link/Frame.h"
#include "link/LinkClock.h"
#include "link/Transport.h"
#include "model/HexText.h"

namespace {

constexpr int HandshakeAttempts = 6;
constexpr qint64 UsPerMs = 1000;

} // namespace

LinkEngine::LinkEngine(Transport &transport, const LinkOptions &options, RunControl &control)
    : m_transport(transport), m_options(options), m_control(control)
{
}

void LinkEngine::trace(const QString &line) const
{
    if (m_control.trace)
        m_control.trace(line);
}

void LinkEngine::SendFrame(const QByteArray &frame)
{
    // Whatever is still in the line belongs to an earlier exchange.
    const QByteArray stale = m_transport.read(0);
    m_bytesReceived += stale.size();
    if (!stale.isEmpty())
        trace(QStringLiteral("discarded %1 bytes: %2").arg(stale.size()).arg(toHexText(stale)));
    m_receiveBuffer.clear();
    m_echo = m_options.commMode == CommModeSingleHead ? frame : QByteArray();
    trace(QStringLiteral("> %1").arg(toHexText(frame)));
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
    m_receiveBuffer += bytes.mid(echoed);
}

Reply LinkEngine::exchange(const Request &request)
{
    SendFrame(request.frame);
    LinkClock &clock = m_transport.clock();
    const bool expectsReply = request.answer != ReplyKind::Nothing;
    const int margin = expectsReply ? m_options.extraWaitMs : 0;
    const qint64 deadline = clock.nowUs() + (request.waitMs + margin) * UsPerMs;
    const bool fast = m_options.pacing == Pacing::Fast && expectsReply;
    // The reply is judged by what has arrived once the port is drained, not
    // by the clock: a process paused past the deadline still sees its reply.
    for (;;) {
        receive(m_transport.read(0));
        if (fast && readFrameStart(m_receiveBuffer).state == FrameStart::State::Whole)
            break;
        const qint64 remaining = deadline - clock.nowUs();
        if (remaining <= 0)
            break;
        receive(m_transport.read(remaining));
    }
    if (expectsReply && !m_receiveBuffer.isEmpty())
        trace(QStringLiteral("< %1").arg(toHexText(m_receiveBuffer)));
    return judgeReply(m_receiveBuffer);
}

std::optional<Reply> LinkEngine::transfer(const Request &request, TransferRule rule, RunFailure refused)
{
    int repeats = 0;
    for (;;) {
        if (cancelled())
            return std::nullopt;
        const Reply reply = exchange(request);
        switch (judgeAnswer(request, reply)) {
        case Verdict::Answered:
            if (rule == TransferRule::Counted)
                m_retryBudget = InitialRetryBudget;
            return reply;
        case Verdict::Repeat:
            if (++repeats > m_options.repeatLimit) {
                fail(RunFailure::TooManyRepeats, request.address);
                return std::nullopt;
            }
            break;
        case Verdict::Refused:
            if (rule == TransferRule::Strict || --m_retryBudget <= 0) {
                fail(refused, request.address);
                return std::nullopt;
            }
            break;
        }
    }
}

bool LinkEngine::cancelled()
{
    if (!m_control.cancel.load())
        return false;
    fail(RunFailure::Cancelled);
    return true;
}

void LinkEngine::fail(RunFailure failure, int address, const QString &detail)
{
    if (m_result.status != RunStatus::Success)
        return;
    m_result.status = failure == RunFailure::Cancelled ? RunStatus::Cancelled : RunStatus::Failed;
    m_result.failure = failure;
    m_result.address = address;
    m_result.detail = detail;
}

bool LinkEngine::handshake()
{
    const Request request{handshakeFrame(), ReplyKind::Identification, -1, -1, ShortWaitMs, false};
    for (int attempt = 0; attempt < HandshakeAttempts; ++attempt) {
        if (cancelled())
            return false;
        if (judgeAnswer(request, exchange(request)) == Verdict::Answered)
            return true;
    }
    fail(RunFailure::NoIdentification);
    return false;
}

bool LinkEngine::acknowledge()
{
    const Request request{acknowledgeFrame(), ReplyKind::Acknowledge, -1, -1, ShortWaitMs, true};
    return transfer(request, TransferRule::Strict, RunFailure::NotAcknowledged).has_value();
}

void LinkEngine::endCommand()
{
    // No reply is examined; the wait gives the radio its time before the port closes.
    exchange(Request{endFrame(), ReplyKind::Nothing, -1, -1, ShortWaitMs, false});
}

std::optional<QByteArray> LinkEngine::ReadBlock(int address, int length, TransferRule rule)
{
    const Request request{readRequest(address, length), ReplyKind::Data, address, length, BlockWaitMs, true};
    const std::optional<Reply> reply = transfer(request, rule, RunFailure::BlockFailed);
    if (!reply)
        return std::nullopt;
    return reply->frame.data();
}

bool LinkEngine::WriteBlock(int address, const QByteArray &data, TransferRule rule)
{
    const Request request{dataFrame(address, data), ReplyKind::Acknowledge, address, -1, BlockWaitMs, true};
    return transfer(request, rule, RunFailure::BlockFailed).has_value();
}

void LinkEngine::step()
{
    ++m_progress;
    if (m_control.progress)
        m_control.progress(m_progress);
}

void LinkEngine::finishProgress()
{
    m_progress = ProgressMaximum;
    if (m_control.progress)
        m_control.progress(m_progress);
}
