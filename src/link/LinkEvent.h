#pragma once

#include "link/Reply.h"
#include "model/Error.h"

#include <QByteArray>

// What the exchange engine reports, one event at a time, to whoever keeps a
// trace of the run (RunControl::trace). Events come from the thread that
// runs the transfer.
struct LinkEvent {
    enum class Kind {
        Opened,      // the port is open; the run begins
        Sent,        // a frame to the radio
        Received,    // what came back for it, judged; no bytes: no reply
        EchoRemoved, // a single-head cable handed our own bytes back
        Discarded,   // bytes that belong to no exchange, thrown away
        Retry,       // the same frame goes out again
        Failed,      // the run has failed
    };

    explicit LinkEvent(Kind k, QByteArray b = {}) : kind(k), bytes(std::move(b)) {}

    Kind kind;
    QByteArray bytes; // Sent, Received, EchoRemoved, Discarded
    qint64 atUs = 0;  // on the link's clock
    Request request;  // Sent, Received, Retry: the exchange concerned
    Reply reply;      // Received
    // Sent: the handshake's try; Retry: the repeat, or with `afterRefusal`
    // the refusal of a counted block. Counted from 1, up to `limit`.
    int attempt = 0;
    int limit = 0;
    bool afterRefusal = false;
    Error error; // Failed
};
