#include "link/LinkEngine.h"

#include "link/Frame.h"
#include "link/LinkClock.h"
#include "link/Transport.h"

namespace {

constexpr int HandshakeAttempts = 6;
constexpr qint64 UsPerMs = 1000;

// A data frame whose checksum is right and which carries the whole block.
bool isWholeBlock(const QString &reply, int length)
{
    return hasValidChecksum(reply) && replyData(reply).size() == length;
}

} // namespace

LinkEngine::LinkEngine(Transport &transport, const LinkOptions &options, RunControl &control)
    : m_transport(transport), m_options(options), m_control(control)
{
}

void LinkEngine::SendFrame(const QString &hex)
{
    const QByteArray frame = BuildFrame(hex);
    // The echo of a single-head cable is the frame with its checksum.
    m_echoLength = int(hex.size()) + 2;
    // Whatever is still in the line belongs to an earlier exchange.
    m_bytesReceived += m_transport.read(0).size();
    m_receiveBuffer.clear();
    if (m_transport.write(frame))
        m_bytesSent += frame.size();
}

void LinkEngine::receive(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    m_bytesReceived += bytes.size();
    m_receiveBuffer += toHexText(bytes);
    // A single-head cable hands back what we sent before the radio's reply.
    // Only once more than the echo is there can it be cut off safely.
    if (m_echoLength != 0 && m_options.commMode == CommModeSingleHead && m_receiveBuffer.size() > m_echoLength) {
        m_receiveBuffer.remove(0, m_echoLength);
        m_echoLength = 0;
    }
}

bool LinkEngine::replyComplete(Expect expect) const
{
    if (expect == Expect::Nothing)
        return false;
    if (m_options.commMode == CommModeSingleHead && m_echoLength != 0)
        return false;
    const QString &buffer = m_receiveBuffer;
    if (buffer.size() < 2)
        return false;
    const QStringView head = QStringView(buffer).left(2);
    int frameBytes = 0;
    if (head == QLatin1String("09")) {
        frameBytes = 3;
    } else if (head == QLatin1String("06")) {
        frameBytes = expect == Expect::Identification ? int(IdentificationReply.size() / 2) : 3;
    } else if (head == QLatin1String("57")) {
        if (buffer.size() < 4)
            return false;
        frameBytes = buffer.mid(2, 2).toInt(nullptr, 16) + 3;
    } else {
        // Nothing the radio sends: wait for the deadline, then judge.
        return false;
    }
    return buffer.size() >= frameBytes * 2;
}

QString LinkEngine::collectReply(int waitMs, Expect expect)
{
    LinkClock &clock = m_transport.clock();
    const int margin = expect == Expect::Nothing ? 0 : m_options.extraWaitMs;
    const qint64 deadline = clock.nowUs() + (waitMs + margin) * UsPerMs;
    const bool fast = m_options.pacing == Pacing::Fast;
    // The reply is judged by what has arrived once the port is drained, not
    // by the clock: a process paused past the deadline still sees its reply.
    for (;;) {
        receive(m_transport.read(0));
        if (fast && replyComplete(expect))
            break;
        const qint64 remaining = deadline - clock.nowUs();
        if (remaining <= 0)
            break;
        receive(m_transport.read(remaining));
    }
    return m_receiveBuffer;
}

QString LinkEngine::exchange(const QString &hex, int waitMs, Expect expect)
{
    SendFrame(hex);
    return collectReply(waitMs, expect);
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
    for (int attempt = 0; attempt < HandshakeAttempts; ++attempt) {
        if (cancelled())
            return false;
        if (exchange(HandshakeFrame, ShortWaitMs, Expect::Identification) == IdentificationReply)
            return true;
    }
    fail(RunFailure::NoIdentification);
    return false;
}

bool LinkEngine::acknowledge()
{
    for (int repeats = 0; repeats <= m_options.repeatLimit; ++repeats) {
        if (cancelled())
            return false;
        const QString reply = exchange(AcknowledgeRequest, ShortWaitMs, Expect::Reply);
        if (isBusy(reply))
            continue;
        if (isAcknowledge(reply))
            return true;
        fail(RunFailure::NotAcknowledged);
        return false;
    }
    fail(RunFailure::TooManyRepeats);
    return false;
}

void LinkEngine::endCommand()
{
    // No reply is examined; the wait gives the radio its time before the port closes.
    exchange(EndCommand, ShortWaitMs, Expect::Nothing);
}

std::optional<QByteArray> LinkEngine::ReadBlock(int address, int length, TransferRule rule)
{
    const QString request = readRequest(address, length);
    int repeats = 0;
    for (;;) {
        if (cancelled())
            return std::nullopt;
        const QString reply = exchange(request, BlockWaitMs, Expect::Reply);
        // Busy, a wrong checksum or a cut-off block: ask again, up to the bound.
        if (isBusy(reply) || (isDataFrame(reply) && !isWholeBlock(reply, length))) {
            if (++repeats > m_options.repeatLimit) {
                fail(RunFailure::TooManyRepeats, address);
                return std::nullopt;
            }
            continue;
        }
        if (!isDataFrame(reply)) {
            if (rule == TransferRule::Strict || --m_retryBudget <= 0) {
                fail(RunFailure::BlockFailed, address);
                return std::nullopt;
            }
            continue;
        }
        if (rule == TransferRule::Counted)
            m_retryBudget = InitialRetryBudget;
        return replyData(reply);
    }
}

bool LinkEngine::WriteBlock(int address, const QByteArray &data, TransferRule rule)
{
    const QString frame = writeFrame(address, data);
    int repeats = 0;
    for (;;) {
        if (cancelled())
            return false;
        const QString reply = exchange(frame, BlockWaitMs, Expect::Reply);
        if (isAcknowledge(reply)) {
            if (rule == TransferRule::Counted)
                m_retryBudget = InitialRetryBudget;
            return true;
        }
        if (isBusy(reply)) {
            if (++repeats > m_options.repeatLimit) {
                fail(RunFailure::TooManyRepeats, address);
                return false;
            }
            continue;
        }
        if (rule == TransferRule::Strict || --m_retryBudget <= 0) {
            fail(RunFailure::BlockFailed, address);
            return false;
        }
    }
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
