#pragma once

#include "link/FrameReader.h"
#include "model/MemoryImage.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

// The reply to a block that does not come in one piece on time: its first
// `onTime` bytes come at once, the rest `lateMs` later; with `twice` the whole
// reply then comes once more. Applies to the next `times` replies to requests
// for that block (-1: every one).
struct LateReply {
    int address = -1;
    int onTime = 0;
    int lateMs = 0;
    bool twice = false;
    int times = 1;
};

// Ways in which the virtual radio can misbehave, each used by a test.
struct RadioFaults {
    bool echo = false;            // single-head cable: every byte sent comes back first
    int handshakeFromAttempt = 1; // the identification comes only from this handshake on
    int busyReplies = 0;          // the next block requests are answered busy; -1 forever
    int badChecksumAt = -1;       // the next read reply of this block carries a wrong checksum
    int garbageAt = -1;           // requests for this block are answered with garbage...
    int garbageReplies = 0;       // ...this many times; -1 forever
    int refuseWriteAt = -1;       // writes to this block are refused
    std::vector<int> unstoredWrites; // writes to these blocks are acknowledged but not stored
    int staleAt = -1;             // requests for this block are answered with the radio's previous reply...
    int staleReplies = 0;         // ...this many times; -1 forever
    bool silent = false;          // answers nothing at all
    std::vector<LateReply> lateReplies;
};

// What the radio sends back: pieces one after the other, each after a pause
// (none: straight after the piece before).
struct ReplyPiece {
    qint64 pauseUs = 0;
    QByteArray bytes;
};
using RadioReply = std::vector<ReplyPiece>;

// A whole simulated radio: it takes the bytes the program sends and answers
// every frame of the programming protocol from its memory image. It keeps a
// log of the frames it received, as HexText with their checksums.
class VirtualRadio {
public:
    VirtualRadio();

    // Band limits 400-470 MHz on both bands, a few demo channels, defaults elsewhere.
    static MemoryImage factoryImage();

    MemoryImage &image() { return m_image; }
    const MemoryImage &image() const { return m_image; }
    RadioFaults &faults() { return m_faults; }
    // Unprogrammed band limits, as a radio fresh from the production line.
    void blankBandMemory();

    // Bytes the program sent; returns the radio's answer to every frame they complete.
    RadioReply receive(const QByteArray &bytes);

    const QStringList &frames() const { return m_frames; }
    void clearFrames() { m_frames.clear(); }
    bool inProgrammingMode() const { return m_state == State::Programming; }

private:
    enum class State { Idle, Identified, Programming };

    QByteArray answer(const Frame &frame);
    QByteArray readReply(int address, int length);
    QByteArray writeReply(int address, const QByteArray &data);
    // The reply to a request for this block, as the late-reply faults shape it.
    RadioReply timed(int address, const QByteArray &reply);

    MemoryImage m_image;
    RadioFaults m_faults;
    QByteArray m_pending;
    QByteArray m_lastReply;
    QStringList m_frames;
    State m_state = State::Idle;
    int m_handshakes = 0;
};
