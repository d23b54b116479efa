#include "link/VirtualRadio.h"

#include "link/Frame.h"
#include "model/HexText.h"

namespace {

struct FactoryBlock {
    int address;
    const char *hex;
};

// What a radio carries when it leaves the dealer: both bands 400-470 MHz,
// three demo channels with aliases, settings at their usual values.
constexpr FactoryBlock factoryBlocks[] = {
    {0x02C0, "47004000470040004700400047004000"}, // band limits: upper, lower
    {0x0280, "01C70202FF04030079AFFF02024260F0"}, // options
    {0x0290, "FEF422050A0A1E1E0A7114FFFFFFFFFF"}, // side keys, DTMF timings
    {0x02D0, "040800030107FFFFFFFFFFFFFFFFFFFF"}, // password 480317
    {0x02E8, "1A1422232110FFFF"},                 // power-on message KESTRA
    {0x0080, "1A1FFFFFFFFFFFF3FFFFFFFFFFFFFFF0"}, // Call0 101
    {0x0090, "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {0x00A0, "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {0x00B0, "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {0x00C0, "FFFFFFFFFFFFFFF0FFFFFFFFFFFFFFF0"},
    {0x0100, "1A1FFFFFFFFFFFF3FFFFFFFFFFFFFFF0"}, // own ID 101, no stun code
    {0x0180, "123FFFFFFFFFFFF3FFFFFFFFFFFFFFF0"}, // BOT 123, no EOT
    {0x0310, "4385000043850000FF000281FFFFFD00"}, // 1: 438.50000, TX tone 67.0, high, wide
    {0x0320, "4460060444600604FF00FF00FFFF2D00"}, // 2: 446.00625, low, narrow
    {0x0330, "439125004315250002C402C3FFFFFD02"}, // 3: 439.12500 / 431.52500, D023N
    {0x1608, "1B1E12101B0FFFFF"},                 // LOCAL
    {0x1610, "1F1C210A010FFFFF"},                 // PMR-1
    {0x1618, "211F230A010FFFFF"},                 // RPT-1
};

constexpr int BandLimitsAddress = 0x02C0;
constexpr int BandLimitsLength = 16;

constexpr quint8 HandshakeCommand = 0x84;
constexpr quint8 AcknowledgeCommand = 0x06;
constexpr quint8 EndCommandByte = 0x64;
constexpr quint8 RefusedByte = 0x15;
const QByteArray GarbageReply = QByteArray::fromHex("133700");

// Bytes of a frame starting with this command, or 0 when unknown; -1 when
// the count byte has not arrived yet.
int frameLength(const QByteArray &pending)
{
    switch (quint8(pending.at(0))) {
    case HandshakeCommand:
        return 9;
    case AcknowledgeCommand:
        return 3;
    case ReadCommand:
        return 6;
    case EndCommandByte:
        return 4;
    case DataCommand:
        return pending.size() < 2 ? -1 : quint8(pending.at(1)) + 3;
    default:
        return 0;
    }
}

} // namespace

VirtualRadio::VirtualRadio() : m_image(factoryImage()) {}

MemoryImage VirtualRadio::factoryImage()
{
    MemoryImage image;
    for (const FactoryBlock &block : factoryBlocks)
        image.setBlock(block.address, QByteArray::fromHex(block.hex));
    return image;
}

void VirtualRadio::blankBandMemory()
{
    m_image.setBlock(BandLimitsAddress, QByteArray(BandLimitsLength, char(0xFF)));
}

QByteArray VirtualRadio::receive(const QByteArray &bytes)
{
    m_pending += bytes;
    QByteArray replies;
    while (!m_pending.isEmpty()) {
        const int length = frameLength(m_pending);
        if (length == 0) {
            // Line noise: resynchronise on the next byte.
            m_pending.remove(0, 1);
            continue;
        }
        if (length < 0 || m_pending.size() < length)
            break;
        const QByteArray frame = m_pending.left(length);
        m_pending.remove(0, length);
        m_frames.append(toHexText(frame));
        if (xorChecksum(frame.left(length - 1)) != quint8(frame.back()))
            continue; // a damaged frame is not answered
        replies += answer(frame);
    }
    return m_faults.silent ? QByteArray() : replies;
}

QByteArray VirtualRadio::answer(const QByteArray &frame)
{
    const quint8 command = quint8(frame.at(0));
    if (command == EndCommandByte) {
        m_state = State::Idle;
        m_handshakes = 0;
        return {};
    }
    if (command == HandshakeCommand) {
        if (toHexText(frame.left(frame.size() - 1)) != HandshakeFrame
            || ++m_handshakes < m_faults.handshakeFromAttempt)
            return {};
        m_state = State::Identified;
        return fromHexText(IdentificationReply).value_or(QByteArray());
    }
    if (command == AcknowledgeCommand) {
        if (m_state == State::Idle)
            return {};
        m_state = State::Programming;
        return fromHexText(AcknowledgeReply).value_or(QByteArray());
    }
    // Blocks are served only in programming mode.
    if (m_state != State::Programming)
        return {};
    if (m_faults.busyReplies != 0) {
        if (m_faults.busyReplies > 0)
            --m_faults.busyReplies;
        return fromHexText(BusyReply).value_or(QByteArray());
    }
    const int address = quint8(frame.at(2)) * 256 + quint8(frame.at(3));
    if (command == ReadCommand)
        return readReply(address, quint8(frame.at(4)));
    return writeReply(address, frame.mid(4, frame.size() - 5));
}

bool VirtualRadio::takeGarbageTurn(int address)
{
    if (address != m_faults.garbageAt || m_faults.garbageReplies == 0)
        return false;
    if (m_faults.garbageReplies > 0)
        --m_faults.garbageReplies;
    return true;
}

QByteArray VirtualRadio::readReply(int address, int length)
{
    if (takeGarbageTurn(address))
        return GarbageReply;
    if (!MemoryImage::contains(address, length))
        return {};
    QByteArray reply;
    reply.append(char(DataCommand));
    reply.append(char(2 + length));
    reply.append(char(address >> 8));
    reply.append(char(address & 0xFF));
    reply.append(m_image.block(address, length));
    quint8 checksum = xorChecksum(reply);
    if (address == m_faults.badChecksumAt) {
        checksum ^= 0xFF;
        m_faults.badChecksumAt = -1;
    }
    reply.append(char(checksum));
    return reply;
}

QByteArray VirtualRadio::writeReply(int address, const QByteArray &data)
{
    if (takeGarbageTurn(address))
        return GarbageReply;
    if (address == m_faults.refuseWriteAt || !m_image.setBlock(address, data))
        return QByteArray(1, char(RefusedByte));
    return fromHexText(AcknowledgeReply).value_or(QByteArray());
}
