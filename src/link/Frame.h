#pragma once

#include "model/HexText.h"

#include <QByteArray>
#include <QString>

// Frames travel as HexText: two upper-case hexadecimal digits per byte, most
// significant digit first. Every frame ends with the XOR of its bytes.

// The XOR of all bytes.
quint8 xorChecksum(const QByteArray &bytes);
// The bytes of a frame given as HexText, followed by their XOR checksum.
QByteArray BuildFrame(const QString &hex);

// Fixed frames of the programming protocol (without their checksum).
inline const QString HandshakeFrame = QStringLiteral("8484E25E5D4C1A53");
inline const QString AcknowledgeRequest = QStringLiteral("0600");
inline const QString EndCommand = QStringLiteral("64016F");

// Replies as they arrive, checksum included.
inline const QString IdentificationReply = QStringLiteral("06065465736D61723C");
inline const QString BusyReply = QStringLiteral("090009");
inline const QString AcknowledgeReply = QStringLiteral("060006");

constexpr quint8 ReadCommand = 0x52;
constexpr quint8 DataCommand = 0x57;

// "5203" + address + length
QString readRequest(int address, int length);
// "57" + count (2 + data bytes) + address + data
QString writeFrame(int address, const QByteArray &data);

// Judging a reply by the whole receive buffer. A read reply as the radio
// sends it: "57", count, address, data, checksum.
bool isBusy(const QString &reply);
bool isAcknowledge(const QString &reply);
bool isDataFrame(const QString &reply);    // starts with "57"
bool hasValidChecksum(const QString &reply);
// The data digits of a read reply: from digit 9 up to the checksum.
QByteArray replyData(const QString &reply);
