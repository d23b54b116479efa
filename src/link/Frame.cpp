/*
 * Builds the protocol's outgoing frames byte by byte and seals each one through BuildFrame with
 * the XOR of every byte before it.
 */
#include "link/Frame.h"

namespace {

QByteArray bytesOf(std::initializer_list<quint8> values)
{
    QByteArray bytes;
    for (quint8 value : values)
        bytes.append(char(value));
    return bytes;
}

} // namespace

quint8 xorChecksum(QByteArrayView bytes)
{
    quint8 sum = 0;
    for (char byte : bytes)
        sum ^= quint8(byte);
    return sum;
}

QByteArray BuildFrame(QByteArray bytes)
{
    bytes.append(char(xorChecksum(bytes)));
    return bytes;
}

QByteArray handshakeFrame()
{
    return BuildFrame(bytesOf({HandshakeCommand, 0x84, 0xE2, 0x5E, 0x5D, 0x4C, 0x1A, 0x53}));
}

QByteArray acknowledgeFrame()
{
    return BuildFrame(bytesOf({AcknowledgeCommand, 0x00}));
}

QByteArray endFrame()
{
    return BuildFrame(bytesOf({EndCommand, 0x01, 0x6F}));
}

QByteArray identificationFrame()
{
    return BuildFrame(bytesOf({AcknowledgeCommand, 0x06}) + QByteArrayLiteral("Tesmar"));
}

QByteArray busyFrame()
{
    return BuildFrame(bytesOf({BusyCommand, 0x00}));
}

QByteArray readRequest(int address, int length)
{
    // The quint8 casts keep the low 8 bits: address 0x1A30 is sent as 1A 30, and length is sent
    // modulo 256.
    return BuildFrame(bytesOf({ReadCommand, 0x03, quint8(address >> 8), quint8(address), quint8(length)}));
}

QByteArray dataFrame(int address, QByteArrayView data)
{
    // The count covers the two address bytes plus the data: 16 data bytes give count 18 and a
    // frame of 1 + 1 + 2 + 16 + 1 = 21 bytes.
    QByteArray frame = bytesOf({DataCommand, quint8(2 + data.size()), quint8(address >> 8), quint8(address)});
    frame.append(data);
    return BuildFrame(frame);
}
