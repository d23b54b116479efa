#pragma once

#include "link/LinkEngine.h"
#include "link/SafeWrite.h"
#include "model/WriteEncoder.h"

#include <QString>
#include <QStringList>

class Invocation;
class RadioConfig;
struct TransferOptions;

// What every radio of a write gets.
struct RadioWriteJob {
    LinkOptions link;
    WritePlan plan;
    // A backup of what the write replaces, a read-back of what it wrote.
    // keepBefore is called on each radio's own thread.
    WriteSafeguards guards;
    // The configuration written, whose words name a verify's differences.
    const RadioConfig *config = nullptr;
};

// The work on one radio, on the calling thread, in a link session of its own
// (its own link state, its own virtual radio): the write, and whatever else
// each radio is to get. Several run at once, one per port.
RunResult writeOneRadio(const QString &port, const RadioWriteJob &job, RunControl &control, SafeWriteOutcome &outcome);

// What kestra-cli says of one radio besides how its run ended: where its
// content was kept before the write, what a verify found or that it passed.
QStringList radioReport(const RadioWriteJob &job, const RunResult &result, const SafeWriteOutcome &outcome);

// kestra-cli write's transfer. One --port: as any single run. Several: every
// radio at once, each on its own thread; one progress line per port on a
// terminal, one result line per port at the end; a failure never stops the
// others, and Ctrl-C cancels them all, each still sending its end command.
// With --repeat, round after round: after each one the user connects the
// next radios and presses Enter, or q to stop; at the end a count of the
// radios programmed and of those that failed, with their ports.
// Exit 0 only when every radio was written.
int writeRadios(const Invocation &call, const TransferOptions &options, const RadioWriteJob &job);
