/*
 * Writes one configuration into one radio or several. A single port without --repeat goes through
 * runJobOnPort; otherwise each round starts one thread per port, each running writeOneRadio in its
 * own TransferSession, while the main thread polls their progress, redraws the progress lines and
 * passes Ctrl-C on as cancellation. After a round every port's outcome and report are printed and
 * its trace appended to the trace file; with --repeat the user is asked for the next radios until
 * q, end of input or Ctrl-C, and a tally closes the run.
 */
#include "cli/MultiWrite.h"

#include "cli/CommandLine.h"
#include "cli/PortRun.h"
#include "cli/ProgressBar.h"
#include "cli/TraceFile.h"
#include "cli/TransferOptions.h"
#include "cli/VerifyReport.h"
#include "file/BackupStore.h"
#include "link/TransferSession.h"
#include "link/TransferTrace.h"

#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// How often the progress lines are redrawn and Ctrl-C is passed on.
constexpr auto PollInterval = std::chrono::milliseconds(100);

// One radio of a round, written on a thread of its own.
struct RadioRun {
    QString port;
    RunControl control;
    TransferTrace trace;
    // progress and done are written by the radio's thread and read by the polling loop on the main
    // thread, hence atomic.
    std::atomic_int progress{0};
    std::atomic_bool done{false};
    // result and outcome are filled by the thread before it sets done; the main thread reads them
    // only after waiting on the thread.
    RunResult result; // once done
    SafeWriteOutcome outcome;
};
using Round = std::vector<std::unique_ptr<RadioRun>>;

// One progress line per port on stderr, drawn over again in place; only on a terminal.
class PortProgress {
public:
    // The port column is as wide as the longest port name.
    explicit PortProgress(const Round &radios) : m_radios(radios), m_terminal(isatty(STDERR_FILENO) == 1)
    {
        for (const auto &radio : radios)
            m_width = std::max(m_width, int(radio->port.size()));
    }

    void show()
    {
        std::vector<int> counts;
        for (const auto &radio : m_radios)
            counts.push_back(radio->progress.load());
        // Nothing is drawn when stderr is not a terminal, or when no count has moved since the
        // last draw.
        if (!m_terminal || counts == m_shown)
            return;
        QByteArray text;
        // After the first draw the cursor moves up one line per port (ESC [ n A), and each line
        // starts with a carriage return and ends by clearing the rest of it (ESC [ K), so the new
        // lines overwrite the old.
        if (!m_shown.empty())
            text += "\033[" + QByteArray::number(int(m_radios.size())) + 'A';
        for (size_t i = 0; i < m_radios.size(); ++i)
            text += '\r' + m_radios[i]->port.leftJustified(m_width).toLocal8Bit() + "  " + progressBarText(counts[i]) + "\033[K\n";
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
        std::fflush(stderr);
        m_shown = counts;
    }

private:
    // Only a reference: the Round must outlive this object.
    const Round &m_radios;
    bool m_terminal;
    int m_width = 0;
    std::vector<int> m_shown;
};

// Writes every port's radio at once and waits for all of them. `stop` (set
// by Ctrl-C) cancels them all.
Round writeRound(const TransferOptions &options, const RadioWriteJob &job, const std::atomic_bool &stop)
{
    Round radios;
    for (const QString &port : options.ports) {
        // Each RadioRun lives on the heap, so the raw pointers the progress callback and the
        // thread capture stay valid while the vector grows.
        auto radio = std::make_unique<RadioRun>();
        radio->port = port;
        radio->control.progress = [run = radio.get()](int count) { run->progress = count; };
        // A trace is collected only when a trace file was asked for.
        if (!options.traceFile.isEmpty()) {
            radio->trace.begin(traceHeading(port, job.link));
            radio->control.trace = radio->trace.hook();
        }
        radios.push_back(std::move(radio));
    }
    // Qt's threads, so that each serial port can live in the thread that uses it.
    std::vector<std::unique_ptr<QThread>> threads;
    for (const auto &radio : radios) {
        // Threads start only after every RadioRun exists; each writes its result and outcome, then
        // raises done.
        threads.emplace_back(QThread::create([&job, run = radio.get()] {
            run->result = writeOneRadio(run->port, job, run->control, run->outcome);
            run->done = true;
        }));
        threads.back()->start();
    }
    PortProgress progress(radios);
    for (;;) {
        // allDone is taken before the redraw, so the last pass draws the final counts before the
        // loop ends.
        const bool allDone = std::all_of(radios.begin(), radios.end(), [](const auto &radio) { return radio->done.load(); });
        if (stop.load()) {
            for (const auto &radio : radios)
                radio->control.cancel = true;
        }
        progress.show();
        if (allDone)
            break;
        std::this_thread::sleep_for(PollInterval);
    }
    // Waiting makes every thread's writes to result and outcome visible before they are read.
    for (const auto &thread : threads)
        thread->wait();
    for (const auto &radio : radios)
        radio->trace.finish(radio->result);
    return radios;
}

QString outcome(const RunResult &result)
{
    if (result.ok())
        return QStringLiteral("done");
    // A cancelled run is shown as described; any other failure is prefixed with "failed: ".
    return result.cancelled() ? result.describe() : QStringLiteral("failed: ") + result.describe();
}

QString radios(int count)
{
    // radios(1) gives "1 radio" and radios(3) gives "3 radios".
    return count == 1 ? QStringLiteral("1 radio") : QStringLiteral("%1 radios").arg(count);
}

// False when the user would stop: q, the end of the input, or Ctrl-C.
bool nextRadiosConnected(QTextStream &out, const std::atomic_bool &stop)
{
    out << "connect the next radios and press Enter, q to stop: " << Qt::flush;
    char *line = nullptr;
    size_t size = 0;
    const ssize_t read = getline(&line, &size, stdin);
    // The answer is trimmed and lowercased, so " Q " stops too; read <= 0 means end of input or an
    // error and leaves the answer empty.
    const QByteArray answer = read > 0 ? QByteArray(line, int(read)).trimmed().toLower() : QByteArray();
    std::free(line);
    // A terminal echoes the Enter; piped input does not.
    if (read <= 0 || !isatty(STDIN_FILENO))
        out << '\n';
    // Ctrl-C while the prompt waits also ends the rounds, once the read returns.
    return read > 0 && !stop.load() && answer != "q";
}

} // namespace

RunResult writeOneRadio(const QString &port, const RadioWriteJob &job, RunControl &control, SafeWriteOutcome &outcome)
{
    TransferSession session;
    // One session per call owns the port for this radio and runs the safe-write procedure, which
    // fills outcome.
    return session.run(port, job.link, control,
                       [&job, &outcome](LinkEngine &engine) { safeWriteProcedure(engine, job.plan, job.guards, outcome); });
}

QStringList radioReport(const RadioWriteJob &job, const RunResult &result, const SafeWriteOutcome &outcome)
{
    QStringList lines;
    // A write begins only once what it replaces has been kept.
    if (outcome.before && !outcome.backupFailed())
        lines << QStringLiteral("The radio's content before the write was kept in %1.").arg(BackupStore::forApplication().folder());
    // Field-by-field mismatch lines need the configuration to describe the blocks, so they are
    // left out without one.
    if (result.error.code == ErrorCode::VerifyFailed && job.config)
        lines << verifyReportLines(job.plan, outcome, *job.config);
    if (result.ok() && job.guards.verify)
        lines << QStringLiteral("Verified: the radio holds every block written.");
    return lines;
}

int writeRadios(const Invocation &call, const TransferOptions &options, const RadioWriteJob &job)
{
    // One port without --repeat needs no threads, progress lines or rounds.
    if (options.ports.size() == 1 && !options.repeat) {
        const QString port = options.ports.value(0);
        SafeWriteOutcome outcome;
        const RunResult result =
            runJobOnPort(options, port, job.link, [&](RunControl &control) { return writeOneRadio(port, job, control, outcome); });
        QTextStream out(stdout);
        for (const QString &line : radioReport(job, result, outcome))
            out << line << '\n';
        out.flush();
        return result.ok() ? ExitSuccess : call.fail(ExitTransferFailed, result.describe());
    }

    QTextStream out(stdout);
    TraceFile traceFile(options.traceFile);
    std::atomic_bool stop{false};
    // handlers turn Ctrl-C into stop while they exist, for the whole of the round loop.
    const CancelOnSignals handlers(stop);
    int programmed = 0;
    QStringList failed;
    int width = 0;
    // The widest port name aligns the outcome column of every round.
    for (const QString &port : options.ports)
        width = std::max(width, int(port.size()));
    for (int round = 1;; ++round) {
        if (options.repeat)
            out << "Round " << round << ":\n" << Qt::flush;
        const Round done = writeRound(options, job, stop);
        for (const auto &radio : done) {
            out << radio->port.leftJustified(width) << "  " << outcome(radio->result) << '\n';
            for (const QString &line : radioReport(job, radio->result, radio->outcome))
                out << "    " << line << '\n';
            if (radio->result.ok())
                ++programmed;
            else
                failed << (options.repeat ? QStringLiteral("%1 (round %2)").arg(radio->port).arg(round) : radio->port);
            if (!options.traceFile.isEmpty()) {
                // All radios share one trace file, each trace appended in turn; a failed append
                // only warns and the writes still count.
                if (const Error error = traceFile.append(radio->trace.text()); error.failed())
                    call.warn(QStringLiteral("no trace was written: ") + error.text());
            }
        }
        out.flush();
        // Ends after one round without --repeat, on Ctrl-C, or when the user declines the next
        // radios.
        if (!options.repeat || stop.load() || !nextRadiosConnected(out, stop))
            break;
    }
    if (options.repeat) {
        // For example "3 radios programmed, 1 failed: COM2 (round 2)."
        out << radios(programmed) << " programmed, " << failed.size() << " failed"
            << (failed.isEmpty() ? QString() : QStringLiteral(": ") + failed.join(QStringLiteral(", "))) << ".\n";
        return failed.isEmpty() ? ExitSuccess : ExitTransferFailed;
    }
    if (failed.isEmpty())
        return ExitSuccess;
    // Two of three ports failing gives "2 radios of 3 failed: COM1, COM3" on stderr.
    return call.fail(ExitTransferFailed, QStringLiteral("%1 of %2 failed: %3")
                                             .arg(radios(int(failed.size())))
                                             .arg(options.ports.size())
                                             .arg(failed.join(QStringLiteral(", "))));
}
