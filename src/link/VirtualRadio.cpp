/*
 * Simulates a radio on the cable: receive() gathers bytes into frames, answer() moves through
 * Idle, Identified and Programming, and blocks are read from or written to the memory image only
 * while programming. The RadioFaults fields bend that path: some stop a reply, replace it with
 * busy, stale or garbage bytes, spoil its checksum or split it in time, and most count down their
 * turns through strikes(). The image starts as the factory content and lasts across runs.
 */
#include "link/VirtualRadio.h"

#include "link/Frame.h"
#include "model/HexText.h"
#include "model/MemoryMap.h"

#include <algorithm>

namespace {

// Pairs a block of the memory map with its content as hex text, decoded when the factory image is
// built.
struct FactoryBlock {
    MemoryBlock block;
    const char *hex;
};

// What a radio carries when it leaves the dealer: both bands 400-470 MHz,
// three demo channels with aliases, settings at their usual values.
constexpr FactoryBlock factoryBlocks[] = {
    {MemoryMap::BandLimits, "47004000470040004700400047004000"}, // upper, lower
    {MemoryMap::Options, "01C70202FF04030079AFFF02024260F0"},
    {MemoryMap::KeysDtmf, "FEF422050A0A1E1E0A7114FFFFFFFFFF"},
    {MemoryMap::Password, "040800030107FFFFFFFFFFFFFFFFFFFF"},  // 480317
    {MemoryMap::PowerOnMessage, "1A1422232110FFFF"},             // KESTRA
    {MemoryMap::callList(0), "1A1FFFFFFFFFFFF3FFFFFFFFFFFFFFF0"}, // Call0 101
    {MemoryMap::callList(1), "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {MemoryMap::callList(2), "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {MemoryMap::callList(3), "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {MemoryMap::callList(4), "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {MemoryMap::OwnIdStun, "1A1FFFFFFFFFFFF3FFFFFFFFFFFFFFF0"},  // own ID 101, no stun code
    {MemoryMap::PttIdCodes, "123FFFFFFFFFFFF3FFFFFFFFFFFFFFF0"}, // BOT 123, no EOT
    {MemoryMap::channelRecord(1), "4385000043850000FF000281FFFFFD00"}, // 438.50000, TX tone 67.0, high, wide
    {MemoryMap::channelRecord(2), "4460060444600604FF00FF00FFFF2D00"}, // 446.00625, low, narrow
    {MemoryMap::channelRecord(3), "439125004315250002C402C3FFFFFD02"}, // 439.12500 / 431.52500, D023N
    {MemoryMap::alias(1), "1B1E12101B0FFFFF"}, // LOCAL
    {MemoryMap::alias(2), "1F1C210A010FFFFF"}, // PMR-1
    {MemoryMap::alias(3), "211F230A010FFFFF"}, // RPT-1
};

// A write the radio does not take is answered with this one byte.
constexpr quint8 RefusedByte = 0x15;
const QByteArray GarbageReply = QByteArray::fromHex("133700");

// Whether a fault on block `faultAt` with `turns` left (-1: endless) strikes
// a request for `address`; a strike uses up a turn.
bool strikes(int address, int faultAt, int &turns)
{
    // A fault set to -1 never strikes, since no valid address matches it. With turns 2 it strikes
    // twice and then stops; with -1 it is never used up.
    if (address < 0 || address != faultAt || turns == 0)
        return false;
    if (turns > 0)
        --turns;
    return true;
}

} // namespace

VirtualRadio::VirtualRadio() : m_image(factoryImage()) {}

MemoryImage VirtualRadio::factoryImage()
{
    MemoryImage image;
    for (const FactoryBlock &factory : factoryBlocks)
        image.setBlock(factory.block.address, QByteArray::fromHex(factory.hex));
    return image;
}

void VirtualRadio::blankBandMemory()
{
    const MemoryBlock band = MemoryMap::BandLimits;
    // Fills the whole block, as long as a read of it, with FF.
    m_image.setBlock(band.address, QByteArray(band.readLength, char(0xFF)));
}

RadioReply VirtualRadio::receive(const QByteArray &bytes)
{
    m_pending += bytes;
    // Line noise is skipped: the radio resynchronises on the next frame.
    FrameSplit split = splitFrames(m_pending);
    // An unfinished frame stays pending and is completed by the bytes of a later call.
    m_pending = split.rest;
    RadioReply replies;
    for (const Frame &frame : split.frames) {
        m_frames.append(toHexText(frame.bytes()));
        // Every frame is logged, even one left unanswered.
        if (!frame.hasValidChecksum()) // a damaged frame is not answered
            continue;
        const QByteArray reply = answer(frame);
        // answer() has already run, so a silent radio still changes state and stores writes; only
        // its replies are dropped.
        if (m_faults.silent || reply.isEmpty())
            continue;
        for (ReplyPiece &piece : timed(frame.address(), reply))
            replies.push_back(std::move(piece));
    }
    return replies;
}

RadioReply VirtualRadio::timed(int address, const QByteArray &reply)
{
    for (LateReply &late : m_faults.lateReplies) {
        // Only the first late-reply fault that strikes shapes the reply.
        if (!strikes(address, late.address, late.times))
            continue;
        // E.g. onTime 3 and lateMs 50 on a 20-byte reply send 3 bytes at once and 17 bytes after
        // 50 000 µs.
        RadioReply pieces{{0, reply.left(late.onTime)}, {late.lateMs * 1000, reply.mid(late.onTime)}};
        if (late.twice)
            pieces.push_back({0, reply});
        return pieces;
    }
    return {{0, reply}};
}

QByteArray VirtualRadio::answer(const Frame &frame)
{
    switch (frame.kind()) {
    case FrameKind::End:
        m_state = State::Idle;
        // The handshake count restarts only here, so attempts of an earlier session count until
        // the end command.
        m_handshakes = 0;
        return {};
    case FrameKind::Handshake:
        // With handshakeFromAttempt 3, the first two matching handshakes (counts 1 and 2) are
        // ignored and the third is answered.
        if (frame.bytes() != handshakeFrame() || ++m_handshakes < m_faults.handshakeFromAttempt)
            return {};
        m_state = State::Identified;
        return identificationFrame();
    case FrameKind::Acknowledge:
        // An acknowledge before identification is ignored.
        if (m_state == State::Idle)
            return {};
        m_state = State::Programming;
        return acknowledgeFrame();
    case FrameKind::ReadRequest:
    case FrameKind::Data:
        break;
    default:
        return {};
    }
    // Blocks are served only in programming mode.
    if (m_state != State::Programming)
        return {};
    // Busy comes before the stale fault and is not kept as the last reply, so a stale reply
    // repeats the last real answer.
    if (m_faults.busyReplies != 0) {
        if (m_faults.busyReplies > 0)
            --m_faults.busyReplies;
        return busyFrame();
    }
    // The last reply is empty until a block was served, and an empty reply is not sent.
    if (strikes(frame.address(), m_faults.staleAt, m_faults.staleReplies))
        return m_lastReply;
    m_lastReply = frame.kind() == FrameKind::ReadRequest ? readReply(frame.address(), frame.length())
                                                         : writeReply(frame.address(), frame.data());
    return m_lastReply;
}

QByteArray VirtualRadio::readReply(int address, int length)
{
    // Garbage is checked before the range, so it strikes even a block outside the image.
    if (strikes(address, m_faults.garbageAt, m_faults.garbageReplies))
        return GarbageReply;
    // A block outside the image gets no reply at all.
    if (!MemoryImage::contains(address, length))
        return {};
    QByteArray reply = dataFrame(address, m_image.block(address, length));
    if (address == m_faults.badChecksumAt) {
        // Every bit of the last byte is flipped, once only, as the fault is cleared right after.
        reply.back() = char(reply.back() ^ 0xFF);
        m_faults.badChecksumAt = -1;
    }
    return reply;
}

QByteArray VirtualRadio::writeReply(int address, const QByteArray &data)
{
    if (strikes(address, m_faults.garbageAt, m_faults.garbageReplies))
        return GarbageReply;
    // Refused writes and writes outside the image get a single refusal byte, not a frame.
    if (address == m_faults.refuseWriteAt || !MemoryImage::contains(address, int(data.size())))
        return QByteArray(1, char(RefusedByte));
    const std::vector<int> &unstored = m_faults.unstoredWrites;
    // An unstored block is acknowledged like any other but leaves the image as it was.
    if (std::find(unstored.begin(), unstored.end(), address) == unstored.end())
        m_image.setBlock(address, data);
    return acknowledgeFrame();
}
