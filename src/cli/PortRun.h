#pragma once

#include "link/TransferRun.h"

#include <QString>
#include <atomic>
#include <csignal>

struct TransferOptions;

// While it lives, Ctrl-C (SIGINT) and SIGTERM set the flag instead of ending
// the program, and a blocking read of the terminal returns; the old handlers
// come back afterwards. One at a time.
class CancelOnSignals {
public:
    explicit CancelOnSignals(std::atomic_bool &flag);
    ~CancelOnSignals();
    CancelOnSignals(const CancelOnSignals &) = delete;
    CancelOnSignals &operator=(const CancelOnSignals &) = delete;

private:
    struct sigaction m_oldInt {};
    struct sigaction m_oldTerm {};
};

// The first line of a run's trace: program and version, port, time, cable,
// pacing and the command line.
QString traceHeading(const QString &port, const LinkOptions &link);

// What is done on one port, on the calling thread.
using PortJob = std::function<RunResult(RunControl &)>;

// Runs the job with a progress bar on stderr; Ctrl-C (or SIGTERM) cancels it
// between two exchanges, and the end command still goes out. With --trace
// the trace of the run goes into that file once the run is over.
RunResult runJobOnPort(const TransferOptions &options, const QString &port, const LinkOptions &link, const PortJob &job);

// A transfer in a session of its own on the options' port, as runJobOnPort.
RunResult runOnPort(const TransferOptions &options, int commMode, const Procedure &procedure);
