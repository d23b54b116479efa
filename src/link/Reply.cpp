/*
 * Judges what came back for a request. judgeReply classifies the whole receive buffer by its frame
 * start and checksum, judgeAnswer weighs that reply against the request to choose answered, repeat
 * or refused, and answerLength tells the engine how long an answer already begun will be.
 */
#include "link/Reply.h"

#include "link/Frame.h"

namespace {

// Frame kinds with no reply counterpart become Other, which judgeAnswer refuses.
ReplyKind kindOfReply(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Busy:
        return ReplyKind::Busy;
    case FrameKind::Acknowledge:
        return ReplyKind::Acknowledge;
    case FrameKind::Identification:
        return ReplyKind::Identification;
    case FrameKind::Data:
        return ReplyKind::Data;
    default:
        return ReplyKind::Other;
    }
}

bool isAnswer(const Request &request, const Reply &reply)
{
    if (reply.kind != request.answer)
        return false;
    switch (reply.kind) {
    case ReplyKind::Identification:
        // The identification must match the expected frame byte for byte, not just in kind.
        return reply.frame.bytes() == identificationFrame();
    case ReplyKind::Data:
        // A read reply must name the block asked for.
        return reply.frame.address() == request.address && reply.frame.length() == request.length;
    default:
        return true;
    }
}

} // namespace

int answerLength(const Request &request, QByteArrayView begun)
{
    QByteArray answer;
    switch (request.answer) {
    case ReplyKind::Acknowledge:
        answer = acknowledgeFrame();
        break;
    case ReplyKind::Identification:
        answer = identificationFrame();
        break;
    case ReplyKind::Data:
        // A data frame with a zeroed payload of the requested length gives the answer's size; only
        // its size and first byte are used.
        answer = dataFrame(request.address, QByteArray(request.length, 0));
        break;
    default:
        return 0;
    }
    // Only the first byte is compared: a buffer beginning like the acknowledge yields the
    // acknowledge's length, 3, however few bytes have arrived.
    return !begun.isEmpty() && begun.at(0) == answer.at(0) ? int(answer.size()) : 0;
}

Reply judgeReply(const QByteArray &buffer)
{
    const FrameStart start = readFrameStart(buffer);
    switch (start.state) {
    case FrameStart::State::Empty:
        return {};
    case FrameStart::State::Noise:
        // Bytes that start no known frame count as Other, which is refused rather than repeated.
        return {ReplyKind::Other, {}, 0};
    case FrameStart::State::Partial:
        // A frame cut off reports how many bytes are missing, so the engine can wait for them
        // before settling the line.
        return {ReplyKind::Damaged, {}, start.missing};
    case FrameStart::State::Whole:
        break;
    }
    // Two answers in one buffer are never taken for one.
    if (start.length != buffer.size())
        return {ReplyKind::Damaged, {}, 0};
    Frame frame(buffer);
    if (!frame.hasValidChecksum())
        return {ReplyKind::Damaged, frame, 0};
    const ReplyKind kind = kindOfReply(frame.kind());
    return {kind, std::move(frame), 0};
}

Verdict judgeAnswer(const Request &request, const Reply &reply)
{
    if (isAnswer(request, reply))
        return Verdict::Answered;
    switch (reply.kind) {
    case ReplyKind::Busy:
    case ReplyKind::Damaged:
        return Verdict::Repeat;
    // A whole frame that answers some other request: a late answer to an
    // earlier one, which the line must be rid of.
    case ReplyKind::Acknowledge:
    case ReplyKind::Identification:
    case ReplyKind::Data:
        return Verdict::Repeat;
    case ReplyKind::Nothing:
    case ReplyKind::Other:
        break;
    }
    // Nothing and Other fall through to Refused, leaving the decision to the block's transfer
    // rule.
    return Verdict::Refused;
}
