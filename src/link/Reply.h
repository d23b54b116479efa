#pragma once

#include "link/FrameReader.h"

#include <QByteArray>

// What came back for one request, judged by the whole receive buffer once
// the port has been drained.
enum class ReplyKind {
    Nothing,        // not a byte
    Busy,
    Acknowledge,
    Identification,
    Data,
    Damaged,        // a wrong checksum, a frame cut off, or more than one frame
    Other,          // bytes that start no frame, or a frame the radio never sends
};

struct Reply {
    ReplyKind kind = ReplyKind::Nothing;
    Frame frame;      // the one whole frame the buffer held
    int bytesDue = 0; // a frame cut off: its bytes still to come
};

Reply judgeReply(const QByteArray &buffer);

// A frame to the radio and what answers it.
struct Request {
    QByteArray frame;
    ReplyKind answer = ReplyKind::Nothing; // Nothing: no reply is examined
    int address = -1; // the block read or written
    int length = -1;  // a read: the bytes asked for
    int waitMs = 0;   // the protocol's wait for the answer
    bool mayBeLate = false; // a reply still on its way after the wait is taken
};

// The answer's length in bytes (3 for an acknowledge, 9 for the
// identification, the block and 5 for a read) when the bytes begun begin as
// the answer does; 0 otherwise.
int answerLength(const Request &request, QByteArrayView begun);

// The one retry policy of the link, for reads, writes and the acknowledge step.
enum class Verdict {
    Answered,
    Repeat,  // busy, damaged, or the answer to another request: the same
             // frame goes out again, up to the repeat limit
    Refused, // anything else: the block's rule decides
};
Verdict judgeAnswer(const Request &request, const Reply &reply);
