/*
 * Runs a job on one port with a progress bar, cancellation by signal and an optional trace. The
 * signal handler reaches the run's cancel flag through a file-level pointer that CancelOnSignals
 * sets and clears. runJobOnPort keeps the handlers in place only while the job runs, then finishes
 * the trace and appends it to the trace file.
 */
#include "cli/PortRun.h"

#include "cli/ProgressBar.h"
#include "cli/TraceFile.h"
#include "cli/TransferOptions.h"
#include "link/TransferSession.h"
#include "link/TransferTrace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

namespace {

// A signal handler takes no context, so the flag it sets is reached through this pointer; a second
// CancelOnSignals would replace it.
std::atomic_bool *signalled = nullptr;

extern "C" void setFlagOnSignal(int)
{
    if (signalled)
        signalled->store(true);
}

} // namespace

CancelOnSignals::CancelOnSignals(std::atomic_bool &flag)
{
    signalled = &flag;
    // Without SA_RESTART, so that a prompt's read returns at Ctrl-C.
    struct sigaction action {};
    // sa_flags stays zero, so SA_RESTART is off.
    action.sa_handler = setFlagOnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_oldInt);
    sigaction(SIGTERM, &action, &m_oldTerm);
}

CancelOnSignals::~CancelOnSignals()
{
    sigaction(SIGINT, &m_oldInt, nullptr);
    sigaction(SIGTERM, &m_oldTerm, nullptr);
    // Cleared after the old handlers are back, so no later signal reaches this flag.
    signalled = nullptr;
}

QString traceHeading(const QString &port, const LinkOptions &link)
{
    // arguments().mid(1) drops the program's own path, keeping only what was typed after it.
    return QStringLiteral("kestra-cli %1 on %2, %3, %4: %5")
        .arg(QCoreApplication::applicationVersion(), port,
             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), linkSettingsText(link),
             QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
}

RunResult runJobOnPort(const TransferOptions &options, const QString &port, const LinkOptions &link, const PortJob &job)
{
    RunControl control;
    ProgressBar bar;
    control.progress = [&bar](int count) { bar.show(count); };
    TransferTrace trace;
    const bool tracing = !options.traceFile.isEmpty();
    if (tracing) {
        trace.begin(traceHeading(port, link));
        control.trace = trace.hook();
    }
    RunResult result;
    {
        // Scoped to the job alone: a signal while the trace is written acts as it would without
        // this object.
        const CancelOnSignals handlers(control.cancel);
        result = job(control);
    }
    if (tracing) {
        trace.finish(result);
        if (const Error error = TraceFile(options.traceFile).append(trace.text()); error.failed())
            QTextStream(stderr) << "kestra-cli: warning: no trace was written: " << error.text() << '\n';
    }
    return result;
}

RunResult runOnPort(const TransferOptions &options, int commMode, const Procedure &procedure)
{
    const QString port = options.ports.value(0);
    const LinkOptions link = options.linkOptions(commMode);
    return runJobOnPort(options, port, link, [&](RunControl &control) {
        // One run per command: the virtual radio starts from its factory memory.
        TransferSession session;
        return session.run(port, link, control, procedure);
    });
}
