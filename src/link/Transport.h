#pragma once

#include "model/Error.h"

#include <QByteArray>
#include <QString>

class LinkClock;

// The programming cable runs at 9600 baud; a byte is ten bits on the line
// (a start bit, 8 data bits, a stop bit).
constexpr int LineBaud = 9600;
constexpr int LineBitsPerByte = 10;
// One byte on the cable, in microseconds.
constexpr qint64 LineByteUs = LineBitsPerByte * 1000000 / LineBaud;

// The byte pipe to the radio. The exchange engine owns the protocol; a
// transport only moves bytes and knows how to wait for them.
class Transport {
public:
    virtual ~Transport() = default;

    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Why the port could not be opened, or that it went away while open
    // (ErrorCode::PortLost); ok otherwise.
    virtual Error error() const = 0;

    // Sends the bytes at once and in order. A port that has gone away sends
    // nothing and gives nothing to read, and is no longer open.
    virtual bool write(const QByteArray &bytes) = 0;
    // Everything received and not yet read. When nothing is waiting, waits up
    // to maxWaitUs for the first bytes to arrive.
    virtual QByteArray read(qint64 maxWaitUs) = 0;

    // The clock that read() waits on.
    virtual LinkClock &clock() = 0;
};
