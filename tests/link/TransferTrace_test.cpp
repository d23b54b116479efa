/*
 * Runs short reads against the virtual radio with a TransferTrace hooked into the run control, and
 * checks the text the trace produces. Fixture::run closes each run's trace with trace.finish.
 * meanings cuts every line down to its direction mark and text, so tests compare events without
 * timings or bytes. The tests check the full sequence for a busy reply and a bad checksum, named
 * faults as ordered subsequences, and a fresh heading and clock per run.
 */
#include "link/TransferRun.h"
#include "link/TransferTrace.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"

#include "../support/RadioOnCable.h"

#include <QtTest>

namespace {

// A radio on a cable whose waits cost nothing, with a trace of every run.
struct Fixture : RadioOnCable {
    TransferTrace trace;

    // The hook is set in control before any run, so every frame of each run is traced.
    Fixture() { control.trace = trace.hook(); }
    RunResult run(const Procedure &procedure)
    {
        const RunResult result = RadioOnCable::run(procedure);
        // Adds the closing run ended line with the result's outcome.
        trace.finish(result);
        return result;
    }
    QStringList lines() const { return QString::fromUtf8(trace.text()).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // Direction and meaning of every line, without the time and the bytes.
    QStringList meanings() const
    {
        QStringList found;
        for (const QString &line : lines())
            found << line.mid(11, 1) + QLatin1Char(' ') + line.mid(11 + 3 + 62 + 2);
        return found;
    }
};

void readBlocks(LinkEngine &engine, std::initializer_list<int> addresses)
{
    for (int address : addresses) {
        // Stops at the first block that fails, so later addresses are never requested.
        if (!engine.ReadBlock(address, 16, TransferRule::Counted))
            return;
        engine.step();
    }
}

// Whether `wanted` occur in `lines` in this order, others between them allowed.
bool inOrder(const QStringList &lines, const QStringList &wanted)
{
    // Walks lines once and advances only on a match, so wanted lines must appear in order but need
    // not be adjacent. An empty wanted list always matches.
    int next = 0;
    for (const QString &line : lines)
        if (next < wanted.size() && line == wanted.at(next))
            ++next;
    return next == wanted.size();
}

} // namespace

class TransferTraceTest : public QObject {
    Q_OBJECT
private slots:
    void busyAndBadChecksumWithTheirRetries();
    void faultsAsTheTraceNamesThem_data();
    void faultsAsTheTraceNamesThem();
    void everyRunStartsItsOwnClock();
};

void TransferTraceTest::busyAndBadChecksumWithTheirRetries()
{
    Fixture f;
    const RunResult result = f.run([&f](LinkEngine &engine) {
        // The faults are set inside the procedure, after the handshake, so only the read of 0x0310
        // meets them. The busy reply and the bad checksum each cost one retry before the third
        // request succeeds.
        f.radio.faults().busyReplies = 1;
        f.radio.faults().badChecksumAt = 0x0310;
        readBlocks(engine, {0x0310});
    });
    QVERIFY(result.ok());
    const QStringList expected{
        "- port open",
        "> handshake try 1 of 6",
        "< reply ok: identification",
        "> acknowledge",
        "< reply ok: acknowledge",
        "> read 0310 (16 bytes)",
        "< reply busy",
        "- retry 1 of 20",
        "> read 0310 (16 bytes)",
        "< reply bad checksum",
        "- retry 2 of 20",
        "> read 0310 (16 bytes)",
        "< reply ok: 0310 (16 bytes)",
        "> end command",
        "- run ended: done",
    };
    QCOMPARE(f.meanings(), expected);

    // Time since the port opened, then the bytes as they went over the line.
    const QStringList lines = f.lines();
    // The handshake line is stamped 150.0 after the port opened. The expected text is padded to 70
    // columns to match the start of the line.
    QCOMPARE(lines.at(1).left(70), QStringLiteral("    150.0  >  84 84 E2 5E 5D 4C 1A 53 E4").leftJustified(70));
    QCOMPARE(lines.at(6).left(22), QStringLiteral("    150.0  <  09 00 09"));
    const QString damaged = lines.at(9);
    QVERIFY2(damaged.contains(QLatin1String("<  57 12 03 10 43 85 00 00 43 85")), qPrintable(damaged));
}

void TransferTraceTest::faultsAsTheTraceNamesThem_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("lines"); // in this order, other lines between them
    QTest::newRow("no radio") << "silent"
                              << QStringList{"> handshake try 1 of 6", "< no reply", "> handshake try 6 of 6", "< no reply",
                                             "- failed: no answer to the handshake: is the radio on and the cable and comm mode right?",
                                             "> end command"};
    QTest::newRow("single-head cable") << "echo"
                                       << QStringList{"> handshake try 1 of 6", "< echo removed", "< reply ok: identification"};
    QTest::newRow("answer to the block before") << "stale"
                                                << QStringList{"> read 0320 (16 bytes)", "< reply wrong address: 0310 (16 bytes)",
                                                               "- retry 1 of 20", "> read 0320 (16 bytes)", "< reply ok: 0320 (16 bytes)"};
    QTest::newRow("reply cut off") << "late"
                                   << QStringList{"> read 0310 (16 bytes)", "< reply short: 16 more bytes were due", "- retry 1 of 20",
                                                  "< late bytes thrown away", "> read 0310 (16 bytes)"};
    // A counted block gets one retry after a refusal, so the single garbage reply is followed by a
    // good one.
    QTest::newRow("refusal of a counted block") << "garbage"
                                                << QStringList{"< reply not understood", "- retry 1 of 1 after a refusal",
                                                               "< reply ok: 0310 (16 bytes)"};
    QTest::newRow("cable pulled") << "unplug"
                                  << QStringList{"> read 0320 (16 bytes)",
                                                 "- port error: virtual: the port went away during the transfer (cable unplugged?)",
                                                 "- run ended: virtual: the port went away during the transfer (cable unplugged?)"};
    QTest::newRow("cancelled") << "cancel" << QStringList{"- cancelled", "> end command", "- run ended: cancelled"};
}

void TransferTraceTest::faultsAsTheTraceNamesThem()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, lines);
    Fixture f;
    RadioFaults &faults = f.radio.faults();
    faults.silent = fault == QLatin1String("silent");
    faults.echo = fault == QLatin1String("echo");
    // A single-head cable echoes what is sent, so the echo fault is paired with that comm mode.
    if (faults.echo)
        f.options.commMode = CommModeSingleHead;
    if (fault == QLatin1String("stale")) {
        faults.staleAt = 0x0320;
        faults.staleReplies = 1;
    }
    if (fault == QLatin1String("late"))
        faults.lateReplies = {LateReply{0x0310, 5, 150}};
    if (fault == QLatin1String("garbage")) {
        faults.garbageAt = 0x0310;
        faults.garbageReplies = 1;
    }
    // Unplug and cancel are raised from the progress hook at count 1, so they come after 0x0310
    // has been read. That is why the pulled cable shows up at the request for 0x0320.
    f.control.progress = [&f, fault](int count) {
        if (count == 1 && fault == QLatin1String("unplug"))
            f.transport.setUnplugged(true);
        if (count == 1 && fault == QLatin1String("cancel"))
            f.control.cancel = true;
    };
    f.run([](LinkEngine &engine) { readBlocks(engine, {0x0310, 0x0320}); });
    QVERIFY2(inOrder(f.meanings(), lines), qPrintable(f.meanings().join(QLatin1Char('\n'))));
}

void TransferTraceTest::everyRunStartsItsOwnClock()
{
    Fixture f;
    // begin adds a heading line starting with # ahead of the run.
    f.trace.begin(QStringLiteral("first run"));
    QVERIFY(f.run([](LinkEngine &engine) { readBlocks(engine, {0x0310}); }).ok());
    f.trace.begin(QStringLiteral("second run"));
    QVERIFY(f.run([](LinkEngine &engine) { readBlocks(engine, {0x0310}); }).ok());
    const QStringList lines = f.lines();
    const QStringList headings = lines.filter(QRegularExpression(QStringLiteral("^#")));
    QCOMPARE(headings, (QStringList{"# first run", "# second run"}));
    const int second = int(lines.indexOf(QStringLiteral("# second run")));
    // The line after the second heading is stamped 0.0 and equals the first run's opening line, so
    // the second run's clock started again at zero.
    QVERIFY(lines.at(second + 1).startsWith(QLatin1String("      0.0  -")));
    QCOMPARE(lines.at(second + 1), lines.at(1));
}

QTEST_GUILESS_MAIN(TransferTraceTest)
#include "TransferTrace_test.moc"
