#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Every frame of the programming protocol is a command byte, a count of the
// bytes that follow up to the checksum, those bytes, and the XOR of all bytes
// before it. The handshake is the one exception: its password bytes carry no
// count. The frames below are built whole, checksum included.

constexpr quint8 HandshakeCommand = 0x84;
constexpr quint8 AcknowledgeCommand = 0x06; // acknowledge (count 0), identification (count 6)
constexpr quint8 BusyCommand = 0x09;
constexpr quint8 ReadCommand = 0x52;        // 'R'
constexpr quint8 DataCommand = 0x57;        // 'W': read reply and write request alike
constexpr quint8 EndCommand = 0x64;

// The XOR of all bytes.
quint8 xorChecksum(QByteArrayView bytes);
// The bytes followed by their XOR checksum (BuildFrame).
QByteArray BuildFrame(QByteArray bytes);

// Program to radio: the programming-mode password, the acknowledge after the
// identification, the end of programming.
QByteArray handshakeFrame();
QByteArray acknowledgeFrame(); // the radio answers with the very same bytes
QByteArray endFrame();
// Radio to program: who it is, and "send the same frame again".
QByteArray identificationFrame();
QByteArray busyFrame();

// 52 03, the 16-bit address high byte first, the number of bytes wanted.
QByteArray readRequest(int address, int length);
// 57, count (2 + data bytes), address, data: a write request, or the reply to a read.
QByteArray dataFrame(int address, QByteArrayView data);
