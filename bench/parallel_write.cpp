// Writes into 1, 2 and 4 virtual radios at once at the line speed of a
// 9600-baud cable (10 bits a byte), each radio on a thread of its own with a
// link of its own, as kestra-cli write does with several --port. Three runs
// of each, interleaved; reported: the best and the median wall time, the
// median's ratio to one radio's, and the process's CPU time as a share of the
// wall time. Then one radio with a trace of every event, written to a file at
// the end as kestra-cli --trace does, against the same run without.
// Goals: 4 radios within 1.10 times one radio's time; CPU under 5% of the wall
// time; a trace slows a run by at most 2%.

#include "FactoryPlan.h"
#include "link/TransferTrace.h"
#include "link/VirtualRadioTransport.h"
#include "link/WriteProcedure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <thread>
#include <vector>

namespace {

constexpr int Runs = 3;

struct Sample {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    bool ok = true;
};

double processCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

Sample writeAtOnce(int radios, bool traced, const WritePlan &plan)
{
    std::vector<RunResult> results(static_cast<size_t>(radios));
    std::vector<TransferTrace> traces(static_cast<size_t>(radios));
    const double cpuStart = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    std::vector<std::thread> threads;
    for (int i = 0; i < radios; ++i) {
        threads.emplace_back([&, i] {
            VirtualRadio radio;
            SteadyClock clock;
            VirtualRadioTransport transport(radio, clock);
            transport.setLineSpeed(true);
            RunControl control;
            if (traced)
                control.trace = traces[size_t(i)].hook();
            results[size_t(i)] = writeRadio(transport, LinkOptions(), control, plan);
            if (traced)
                traces[size_t(i)].finish(results[size_t(i)]);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    Sample sample;
    if (traced) {
        QTemporaryFile file;
        sample.ok = file.open();
        for (const TransferTrace &trace : traces)
            sample.ok = sample.ok && file.write(trace.text()) == trace.text().size();
        sample.ok = sample.ok && file.flush();
    }
    sample.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    sample.cpuSeconds = processCpuSeconds() - cpuStart;
    for (const RunResult &result : results)
        sample.ok = sample.ok && result.ok();
    return sample;
}

struct Summary {
    double best = 0;
    double median = 0;
    double cpuShare = 0; // of the median run
    double cpuSeconds = 0;
    bool ok = true;
};

Summary summarise(std::vector<Sample> samples)
{
    std::sort(samples.begin(), samples.end(), [](const Sample &a, const Sample &b) { return a.wallSeconds < b.wallSeconds; });
    const Sample &median = samples[samples.size() / 2];
    Summary summary{samples.front().wallSeconds, median.wallSeconds, median.cpuSeconds / median.wallSeconds, median.cpuSeconds, true};
    for (const Sample &sample : samples)
        summary.ok = summary.ok && sample.ok;
    return summary;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const std::optional<WritePlan> plan = factoryWritePlan();
    if (!plan)
        return 1;

    const int sizes[] = {1, 2, 4};
    std::map<int, std::vector<Sample>> plain;
    std::vector<Sample> traced;
    for (int run = 0; run < Runs; ++run) {
        for (int radios : sizes)
            plain[radios].push_back(writeAtOnce(radios, false, *plan));
        traced.push_back(writeAtOnce(1, true, *plan));
    }

    const Summary one = summarise(plain[1]);
    for (int radios : sizes) {
        const Summary s = summarise(plain[radios]);
        std::printf("%d radio%s %s  wall best %6.2f s, median %6.2f s (%.3f x one radio)  CPU %.3f s = %.2f%% of wall\n", radios,
                    radios == 1 ? " " : "s", s.ok ? "ok    " : "FAILED", s.best, s.median, s.median / one.median, s.cpuSeconds,
                    100 * s.cpuShare);
    }
    const Summary withTrace = summarise(traced);
    std::printf("traced  %s  wall best %6.2f s, median %6.2f s (%.4f x untraced)  CPU %.3f s, %.3f s more = %.3f%% of wall\n",
                withTrace.ok ? "ok    " : "FAILED", withTrace.best, withTrace.median, withTrace.median / one.median,
                withTrace.cpuSeconds, withTrace.cpuSeconds - one.cpuSeconds,
                100 * (withTrace.cpuSeconds - one.cpuSeconds) / withTrace.median);
    return 0;
}
