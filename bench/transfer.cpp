// A full read and a full write against the virtual radio at the line speed
// of a 9600-baud cable (10 bits a byte), with fast pacing on the wall clock,
// compared with the line's own limit for the same bytes and with the time
// fixed pacing needs. Fast pacing runs three times: the best run shows what
// the link costs, the median what a busy machine adds. Fixed pacing and the
// run free of scheduling delays are timed on a simulated clock, so the
// benchmark does not sit through them. The goal: fast pacing within 1.05
// times the line's limit.

#include "FactoryPlan.h"
#include "link/ReadProcedure.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"
#include "link/WriteProcedure.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Measurement {
    RunResult result;
    double seconds = 0;
};

Measurement measure(LinkClock &clock, Pacing pacing, const std::function<RunResult(Transport &, const LinkOptions &, RunControl &)> &run)
{
    VirtualRadio radio;
    VirtualRadioTransport transport(radio, clock);
    transport.setLineSpeed(true);
    LinkOptions options;
    options.pacing = pacing;
    RunControl control;
    const qint64 start = clock.nowUs();
    Measurement m;
    m.result = run(transport, options, control);
    m.seconds = double(clock.nowUs() - start) / 1e6;
    return m;
}

constexpr int WallClockRuns = 3;

void report(const char *name, const std::function<RunResult(Transport &, const LinkOptions &, RunControl &)> &run)
{
    std::vector<Measurement> runs;
    for (int i = 0; i < WallClockRuns; ++i) {
        SteadyClock wall;
        runs.push_back(measure(wall, Pacing::Fast, run));
    }
    std::sort(runs.begin(), runs.end(), [](const Measurement &a, const Measurement &b) { return a.seconds < b.seconds; });
    const Measurement &fast = runs.front();
    const Measurement &median = runs[runs.size() / 2];
    SimulatedClock simulated;
    const Measurement fixed = measure(simulated, Pacing::Fixed, run);
    SimulatedClock ideal;
    const Measurement unloaded = measure(ideal, Pacing::Fast, run);
    const double limit = double(fast.result.bytesOnWire) * LineBitsPerByte / LineBaud;
    const bool ok = std::all_of(runs.begin(), runs.end(), [](const Measurement &m) { return m.result.ok(); })
        && fixed.result.ok() && unloaded.result.ok();
    std::printf("%-5s %s  bytes on the wire %5lld  line limit %6.2f s\n"
                "      fast pacing  %6.2f s (%.3f x limit; median %.3f x; %.3f x without scheduling delays)\n"
                "      fixed pacing %6.2f s (%.2f x limit)\n",
                name, ok ? "ok" : "FAILED", static_cast<long long>(fast.result.bytesOnWire), limit, fast.seconds,
                fast.seconds / limit, median.seconds / limit, unloaded.seconds / limit, fixed.seconds, fixed.seconds / limit);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    report("read", [](Transport &t, const LinkOptions &o, RunControl &c) {
        MemoryImage image;
        return readRadio(t, o, c, image);
    });

    const std::optional<WritePlan> plan = factoryWritePlan();
    if (!plan)
        return 1;
    report("write", [&plan](Transport &t, const LinkOptions &o, RunControl &c) { return writeRadio(t, o, c, *plan); });
    return 0;
}
