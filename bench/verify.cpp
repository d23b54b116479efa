// What verifying a write costs: a plain write and a verified write against
// the virtual radio at the line speed of a 9600-baud cable, fast pacing, on
// the wall clock (best and median of three runs each) and on a simulated
// clock free of scheduling delays. The time verifying adds is compared with
// the line time of reading back every block written. The goal: no more than
// that line time plus 5%.

#include "FactoryPlan.h"
#include "link/Frame.h"
#include "link/SafeWrite.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int WallClockRuns = 3;

struct Measurement {
    bool ok = false;
    double seconds = 0;
};

Measurement measure(LinkClock &clock, const WritePlan &plan, bool verify)
{
    VirtualRadio radio;
    VirtualRadioTransport transport(radio, clock);
    transport.setLineSpeed(true);
    RunControl control;
    SafeWriteOutcome outcome;
    const WriteSafeguards guards{{}, verify};
    const qint64 start = clock.nowUs();
    const RunResult result = runTransfer(transport, LinkOptions{}, control,
                                         [&](LinkEngine &engine) { safeWriteProcedure(engine, plan, guards, outcome); });
    return {result.ok(), double(clock.nowUs() - start) / 1e6};
}

// Best and median wall-clock seconds, and the seconds on a simulated clock.
struct Timing {
    double best = 0;
    double median = 0;
    double unloaded = 0;
    bool ok = true;
};

Timing time(const WritePlan &plan, bool verify)
{
    std::vector<double> runs;
    Timing timing;
    for (int i = 0; i < WallClockRuns; ++i) {
        SteadyClock wall;
        const Measurement m = measure(wall, plan, verify);
        timing.ok = timing.ok && m.ok;
        runs.push_back(m.seconds);
    }
    std::sort(runs.begin(), runs.end());
    timing.best = runs.front();
    timing.median = runs[runs.size() / 2];
    SimulatedClock simulated;
    const Measurement m = measure(simulated, plan, verify);
    timing.ok = timing.ok && m.ok;
    timing.unloaded = m.seconds;
    return timing;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const std::optional<WritePlan> plan = factoryWritePlan();
    if (!plan)
        return 1;
    qint64 readBackBytes = 0;
    for (const WriteBlock &block : (*plan))
        readBackBytes += readRequest(block.address, int(block.data.size())).size() + dataFrame(block.address, block.data).size();
    const double readBackLine = double(readBackBytes * LineByteUs) / 1e6;

    const Timing plain = time((*plan), false);
    const Timing verified = time((*plan), true);
    const auto added = [readBackLine](double withVerify, double without) {
        return (withVerify - without) / readBackLine;
    };
    std::printf("blocks %zu; read-back bytes on the wire %lld, line time %.2f s\n", (*plan).size(),
                static_cast<long long>(readBackBytes), readBackLine);
    std::printf("plain write     %s  best %6.2f s  median %6.2f s  simulated %6.2f s\n", plain.ok ? "ok" : "FAILED", plain.best,
                plain.median, plain.unloaded);
    std::printf("verified write  %s  best %6.2f s  median %6.2f s  simulated %6.2f s\n", verified.ok ? "ok" : "FAILED",
                verified.best, verified.median, verified.unloaded);
    std::printf("verify adds     best %.2f s (%.3f x read-back line time); median %.2f s (%.3f x); simulated %.2f s (%.3f x)\n",
                verified.best - plain.best, added(verified.best, plain.best), verified.median - plain.median,
                added(verified.median, plain.median), verified.unloaded - plain.unloaded, added(verified.unloaded, plain.unloaded));
    return plain.ok && verified.ok ? 0 : 1;
}
