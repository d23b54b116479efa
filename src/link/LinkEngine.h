#pragma once

#include "link/LinkEvent.h"
#include "link/Reply.h"
#include "link/RunResult.h"
#include "model/CommMode.h"
#include "model/MemoryMap.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class Transport;

// Fast: an exchange ends as soon as a complete frame has arrived, the fixed
// wait being only its deadline. Fixed: always wait the full time, then judge,
// for radios that need the pause.
enum class Pacing { Fast, Fixed };

struct LinkOptions {
    int commMode = CommModeDualHead;
    Pacing pacing = Pacing::Fast;
    // Busy replies and damaged replies repeat an exchange at most this often.
    int repeatLimit = 20;
    // Added to every reply deadline, for adapters and lines slower to answer.
    // With fast pacing it costs nothing while the radio answers.
    int extraWaitMs = 0;
};

// What the caller of a run gives it: a way to stop it and to hear about it.
struct RunControl {
    std::atomic_bool cancel{false};
    // ProgressCount after each step, from whatever thread runs the transfer.
    std::function<void(int)> progress;
    // Every frame sent, reply judged, repeat and failure, for a trace of
    // the run (TransferTrace); from whatever thread runs the transfer.
    std::function<void(const LinkEvent &)> trace;
};

constexpr int ProgressMaximum = 218;
constexpr int InitialRetryBudget = 2;
constexpr int HandshakeAttempts = 6;

// Waits of the protocol, in milliseconds.
constexpr int ShortWaitMs = 70;  // handshake, acknowledge, end command
constexpr int BlockWaitMs = 80;  // block reads and writes
constexpr int PortCycleWaitMs = 150;

// The exchange engine: one frame out, one reply judged. Plain blocking code;
// it runs on a worker thread in the window and directly in the command line.
class LinkEngine {
public:
    LinkEngine(Transport &transport, const LinkOptions &options, RunControl &control);

    // For the trace: the port has been opened.
    void portOpened();
    bool handshake();
    bool acknowledge();
    void endCommand();

    // The data of the block, or nothing when the run has failed.
    std::optional<QByteArray> ReadBlock(int address, int length, TransferRule rule);
    bool WriteBlock(int address, const QByteArray &data, TransferRule rule);

    // Marks the run failed; the first failure is the one reported.
    void fail(const Error &error, int address = -1);
    bool runOk() const { return m_result.ok(); }
    // A cancelled run, or one whose port went away, stops at once; a failed
    // one may go on where the procedure says so (the write's channel loop).
    bool stopped();
    const RunResult &result() const { return m_result; }

    void step();
    void finishProgress();
    // A run of several passes (read, write, read back) shows each on the gauge from 0.
    void setProgress(int count);
    qint64 bytesSent() const { return m_bytesSent; }
    qint64 bytesReceived() const { return m_bytesReceived; }

private:
    // Forget what was received, send the frame.
    void SendFrame(const QByteArray &frame);
    void receive(const QByteArray &bytes);
    // Bytes that belong to no exchange: counted, shown in the trace, dropped.
    void discard(const QByteArray &bytes);
    // Hands the event, stamped with the link's time, to the trace.
    void note(LinkEvent event) const;
    bool tracing() const { return bool(m_control.trace); }
    bool cancelled();
    bool portLost();
    // One frame out and its reply judged. A reply begun when the wait runs
    // out is waited for while its bytes keep coming; one not begun yet is
    // listened for during a grace period when the request allows it.
    // `attempt`: the handshake's try, for the trace.
    Reply exchange(const Request &request, int attempt = 0);
    // Makes the line quiet before a repeat: waits until the bytes still due of
    // a cut-off reply have come and then nothing has arrived for quietUs,
    // within a bound. What arrives belongs to an earlier request and is
    // thrown away.
    void settle(int bytesDue, qint64 quietUs);
    // Bytes still to come of the reply begun in the receive buffer.
    int bytesToCome(const Request &request, const FrameStart &start) const;
    // Exchanges until the request is answered, repeating by the retry policy
    // and the block's rule; nothing when the run has failed.
    std::optional<Reply> transfer(const Request &request, TransferRule rule, ErrorCode refused);

    Transport &m_transport;
    LinkOptions m_options;
    RunControl &m_control;
    RunResult m_result;
    QByteArray m_receiveBuffer;
    QByteArray m_echo; // single-head cable: what is still to come back of the frame sent
    int m_retryBudget = InitialRetryBudget;
    int m_progress = 0;
    qint64 m_bytesSent = 0;
    qint64 m_bytesReceived = 0;
};
