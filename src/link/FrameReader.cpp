/*
 * Sorts incoming bytes into frames. readFrameStart uses the first byte and the count to tell how
 * long the frame at the buffer's front is. splitFrames cuts whole frames off in a loop and skips
 * noise. Frame classifies each cut by matching its command and count against FrameShapes, then
 * reads the address, length and data at fixed offsets.
 */
#include "link/FrameReader.h"

#include "link/Frame.h"

namespace {

// Every frame the protocol knows, by its command byte and the counts it
// comes with.
struct FrameShape {
    quint8 command;
    int minCount;
    int maxCount;
    FrameKind kind;
};

// Acknowledge appears twice because only the count tells an acknowledge (0) from an identification
// (6); the first matching row wins.
constexpr FrameShape FrameShapes[] = {
    {HandshakeCommand, 0, 255, FrameKind::Handshake}, // no count: always HandshakeLength bytes
    {AcknowledgeCommand, 0, 0, FrameKind::Acknowledge},
    {AcknowledgeCommand, 6, 6, FrameKind::Identification},
    {BusyCommand, 0, 0, FrameKind::Busy},
    {ReadCommand, 3, 3, FrameKind::ReadRequest},
    {DataCommand, 2, 255, FrameKind::Data}, // the address, then the data
    {EndCommand, 1, 1, FrameKind::End},
};

constexpr int HandshakeLength = 9;
constexpr int FrameOverhead = 3;  // command, count, checksum
constexpr int AddressBytes = 2;

bool startsFrame(quint8 command)
{
    for (const FrameShape &shape : FrameShapes)
        if (shape.command == command)
            return true;
    return false;
}

// The handshake has no count, yet its second byte is read as one; the Handshake row admits 0 to
// 255, so it matches whatever that byte is.
FrameKind kindOf(const QByteArray &frame)
{
    const quint8 command = quint8(frame.at(0));
    const int count = quint8(frame.at(1));
    for (const FrameShape &shape : FrameShapes)
        if (shape.command == command && count >= shape.minCount && count <= shape.maxCount)
            return shape.kind;
    return FrameKind::Unknown;
}

} // namespace

FrameStart readFrameStart(QByteArrayView buffer)
{
    using State = FrameStart::State;
    if (buffer.isEmpty())
        return {};
    const quint8 command = quint8(buffer.at(0));
    if (!startsFrame(command))
        return {State::Noise, 0, 0};
    int length = 0;
    if (command == HandshakeCommand)
        length = HandshakeLength;
    else if (buffer.size() >= 2)
        length = quint8(buffer.at(1)) + FrameOverhead;
    // Only the command byte has come, so at least the count and the checksum are still missing:
    // FrameOverhead - 1 = 2.
    if (length == 0)
        return {State::Partial, 0, FrameOverhead - 1};
    // A data frame with count 18 needs 21 bytes; with 10 in the buffer, 11 are reported missing.
    if (buffer.size() < length)
        return {State::Partial, length, int(length - buffer.size())};
    return {State::Whole, length, 0};
}

Frame::Frame(QByteArray bytes) : m_bytes(std::move(bytes))
{
    // Shorter bytes stay Unknown, so kindOf can read the count at index 1 without a check.
    if (m_bytes.size() >= FrameOverhead)
        m_kind = kindOf(m_bytes);
}

bool Frame::hasValidChecksum() const
{
    return m_bytes.size() >= 2 && xorChecksum(QByteArrayView(m_bytes).chopped(1)) == quint8(m_bytes.back());
}

int Frame::address() const
{
    if (m_kind != FrameKind::ReadRequest && m_kind != FrameKind::Data)
        return -1;
    return quint8(m_bytes.at(2)) << 8 | quint8(m_bytes.at(3));
}

int Frame::length() const
{
    if (m_kind == FrameKind::ReadRequest)
        return quint8(m_bytes.at(4));
    // Everything except the command, count, checksum and two address bytes, so a 21-byte frame
    // carries 16.
    if (m_kind == FrameKind::Data)
        return int(m_bytes.size()) - FrameOverhead - AddressBytes;
    return -1;
}

QByteArray Frame::data() const
{
    if (m_kind != FrameKind::Data)
        return {};
    return m_bytes.mid(2 + AddressBytes, length());
}

FrameSplit splitFrames(QByteArrayView buffer)
{
    FrameSplit split;
    while (!buffer.isEmpty()) {
        const FrameStart start = readFrameStart(buffer);
        if (start.state == FrameStart::State::Noise) {
            ++split.noiseBytes;
            buffer = buffer.sliced(1);
            continue;
        }
        // Partial ends the loop, and the incomplete tail becomes rest, to be joined with the bytes
        // that arrive next.
        if (start.state != FrameStart::State::Whole)
            break;
        split.frames.emplace_back(buffer.first(start.length).toByteArray());
        buffer = buffer.sliced(start.length);
    }
    split.rest = buffer.toByteArray();
    return split;
}
