#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// Recognising frames in the bytes that arrive, in either direction: the link
// engine reads the radio's replies with it, the virtual radio the program's
// requests.

enum class FrameKind {
    Unknown,        // a known command with a count it never has
    Handshake,
    Identification,
    Acknowledge,
    Busy,
    ReadRequest,
    Data,           // read reply or write request
    End,
};

// How the bytes at the start of a buffer stand.
struct FrameStart {
    enum class State {
        Empty,
        Noise,   // the first byte starts no frame
        Partial, // a frame has begun
        Whole,   // the first `length` bytes are a whole frame
    };
    State state = State::Empty;
    int length = 0;  // bytes of the whole frame; 0 while its count has not arrived
    int missing = 0; // Partial: bytes still to come, at least
};
FrameStart readFrameStart(QByteArrayView buffer);

// One whole frame, checksum included.
class Frame {
public:
    Frame() = default;
    explicit Frame(QByteArray bytes);

    FrameKind kind() const { return m_kind; }
    const QByteArray &bytes() const { return m_bytes; }
    bool hasValidChecksum() const;
    // ReadRequest and Data: the 16-bit address; -1 for other frames.
    int address() const;
    // ReadRequest: the bytes asked for; Data: the bytes carried; -1 for other frames.
    int length() const;
    // Data: the bytes after the address, up to the checksum.
    QByteArray data() const;

private:
    QByteArray m_bytes;
    FrameKind m_kind = FrameKind::Unknown;
};

// The whole frames at the start of a buffer, in order. Bytes that start no
// frame are skipped one by one and counted; a frame still incomplete at the
// end is left as the rest.
struct FrameSplit {
    std::vector<Frame> frames;
    int noiseBytes = 0;
    QByteArray rest;
};
FrameSplit splitFrames(QByteArrayView buffer);
