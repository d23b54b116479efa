/*
 * Drives the link engine against a virtual radio on a simulated cable. It checks exactly which
 * frames reach the radio, how far the simulated clock runs and what error a run ends with. The
 * Fixture's run takes a procedure that calls ReadBlock or WriteBlock on the engine. Fault switches
 * on the radio, set before or inside the procedure, inject silence, busy or garbage replies, bad
 * checksums, echo and late replies. RunControl callbacks let tests cancel or unplug midway, and
 * describe() turns the run's error into the line a user reads.
 */
#include "link/Frame.h"
#include "link/FrameReader.h"
#include "link/LinkEngine.h"
#include "link/TransferRun.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"
#include "model/HexText.h"

#include "../support/RadioOnCable.h"

#include <QtTest>

namespace {

// The radio on its cable, and how often it received a frame.
struct Fixture : RadioOnCable {
    // The radio records frames as hex text, so the frame is converted before its occurrences are
    // counted.
    int count(const QByteArray &frame) const { return int(radio.frames().count(toHexText(frame))); }
};

// Reads the first three channel records with the counted rule.
void readThreeChannels(LinkEngine &engine)
{
    // The loop stops at the first read that returns no block, and engine.step() runs only after a
    // successful read.
    for (int n = 1; n <= 3 && engine.ReadBlock(MemoryMap::channelRecord(n).address, 16, TransferRule::Counted); ++n)
        engine.step();
}

// A clock on a machine that pauses the process on every wait, well past the deadline.
class PausingClock : public SimulatedClock {
public:
    // Every sleep overshoots by 250000 us, a quarter second more than was asked.
    void sleepUs(qint64 us) override { SimulatedClock::sleepUs(us + 250000); }
};

} // namespace

Q_DECLARE_METATYPE(LateReply)

class LinkEngineTest : public QObject {
    Q_OBJECT
private slots:
    void checksums_data();
    void checksums();
    void handshakeAtThirdAttempt();
    void noRadioThenSecondRun();
    void portThatCannotOpenSendsNothing();
    void readRules_data();
    void readRules();
    void endlessBusyEndsTheRun();
    void writeRules_data();
    void writeRules();
    void singleHeadEcho_data();
    void singleHeadEcho();
    void cancelSendsEndCommand();
    void portLostEndsTheRunAtOnce();
    void pacing_data();
    void pacing();
    void pausedProcessStillSeesReply();
    void lateReplyIsAwaited_data();
    void lateReplyIsAwaited();
    void describesTheRun_data();
    void describesTheRun();
};

void LinkEngineTest::checksums_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("bytes");
    // Each frame builder must yield exactly these bytes, and Frame must judge the checksum they
    // carry valid.
    QTest::newRow("band limit request") << readRequest(0x02C0, 16) << QByteArray::fromHex("520302C01083");
    QTest::newRow("channel 1 record") << readRequest(0x0310, 16) << QByteArray::fromHex("520303101052");
    QTest::newRow("acknowledge") << acknowledgeFrame() << QByteArray::fromHex("060006");
    QTest::newRow("end command") << endFrame() << QByteArray::fromHex("64016F0A");
    QTest::newRow("handshake") << handshakeFrame() << QByteArray::fromHex("8484E25E5D4C1A53E4");
    QTest::newRow("identification") << identificationFrame() << QByteArray::fromHex("06065465736D61723C");
    QTest::newRow("busy") << busyFrame() << QByteArray::fromHex("090009");
}

void LinkEngineTest::checksums()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, bytes);
    QCOMPARE(frame, bytes);
    QVERIFY(Frame(frame).hasValidChecksum());
}

void LinkEngineTest::handshakeAtThirdAttempt()
{
    Fixture f;
    f.radio.faults().handshakeFromAttempt = 3;
    const RunResult result = f.run(readThreeChannels);
    QVERIFY(result.ok());
    // Two unanswered handshakes are repeated before the third gets through. The acknowledge
    // follows, then the three channel reads at 0x0310, 0x0320 and 0x0330, then the end command, in
    // that order.
    const QStringList expected{toHexText(handshakeFrame()), toHexText(handshakeFrame()), toHexText(handshakeFrame()),
                               toHexText(acknowledgeFrame()), toHexText(readRequest(0x0310, 16)),
                               toHexText(readRequest(0x0320, 16)), toHexText(readRequest(0x0330, 16)), toHexText(endFrame())};
    QCOMPARE(f.radio.frames(), expected);
}

void LinkEngineTest::noRadioThenSecondRun()
{
    Fixture f;
    f.radio.faults().silent = true;
    const qint64 start = f.clock.nowUs();
    const RunResult failed = f.run();
    QCOMPARE(failed.error.code, ErrorCode::NoIdentification);
    // A silent radio receives six handshakes before the run gives up with NoIdentification, and
    // the end command is still sent; the elapsed time works out to 150 + 490 = 640 ms.
    const QStringList expected = QStringList(6, toHexText(handshakeFrame())) << toHexText(endFrame());
    QCOMPARE(f.radio.frames(), expected);
    // Settling after the port opens, six unanswered handshakes and the end command, 70 ms each.
    QCOMPARE(f.clock.nowUs() - start, qint64(150 + 7 * 70) * 1000);

    // Clearing the fault and the recorded frames shows that the same fixture can run again after a
    // failed run.
    f.radio.faults().silent = false;
    f.radio.clearFrames();
    QVERIFY(f.run(readThreeChannels).ok());
}

void LinkEngineTest::portThatCannotOpenSendsNothing()
{
    Fixture f;
    f.transport.setUnplugged(true);
    bool procedureRan = false;
    // The procedure would set the flag if it were called; a port that cannot open must fail before
    // the procedure runs and before any frame is sent.
    const RunResult result = f.run([&procedureRan](LinkEngine &) { procedureRan = true; });
    QCOMPARE(result.error.code, ErrorCode::PortUnavailable);
    QVERIFY(result.describe().contains(QStringLiteral("cable unplugged")));
    QVERIFY(!procedureRan);
    QVERIFY(f.radio.frames().isEmpty());
}

void LinkEngineTest::readRules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("busy");
    QTest::addColumn<int>("garbage");
    QTest::addColumn<bool>("badChecksum");
    QTest::addColumn<int>("failure");

    // Rules and codes are stored as ints so the table needs no extra metatypes; readRules casts
    // them back.
    const int counted = int(TransferRule::Counted), strict = int(TransferRule::Strict);
    const int none = int(ErrorCode::None), blockFailed = int(ErrorCode::BlockFailed);
    // Under Counted, one garbage reply is repeated but a second one in a row fails the block, and
    // busy replies, even ten of them, do not use that budget. Under Strict, garbage fails at once,
    // while a wrong checksum or a busy reply is repeated.
    QTest::newRow("counted, one garbage reply is repeated") << counted << 0 << 1 << false << none;
    QTest::newRow("counted, two garbage replies in a row fail") << counted << 0 << 2 << false << blockFailed;
    QTest::newRow("busy replies leave the budget alone") << counted << 10 << 1 << false << none;
    QTest::newRow("strict, one garbage reply fails") << strict << 0 << 1 << false << blockFailed;
    QTest::newRow("strict, a wrong checksum is repeated") << strict << 0 << 0 << true << none;
    QTest::newRow("strict, busy is repeated") << strict << 5 << 0 << false << none;
}

void LinkEngineTest::readRules()
{
    QFETCH(int, rule);
    QFETCH(int, busy);
    QFETCH(int, garbage);
    QFETCH(bool, badChecksum);
    QFETCH(int, failure);

    Fixture f;
    std::optional<QByteArray> data;
    const RunResult result = f.run([&](LinkEngine &engine) {
        // The faults are set inside the procedure, so they apply to the procedure's read of 0x0310
        // and not to the handshake that comes before it.
        f.radio.faults().busyReplies = busy;
        f.radio.faults().garbageAt = 0x0310;
        f.radio.faults().garbageReplies = garbage;
        if (badChecksum)
            f.radio.faults().badChecksumAt = 0x0310;
        data = engine.ReadBlock(0x0310, 16, TransferRule(rule));
    });
    QCOMPARE(int(result.error.code), failure);
    // A successful read must return the radio's own bytes; a failed one returns no value and the
    // result names the failing address.
    if (result.ok()) {
        QCOMPARE(*data, f.radio.image().block(0x0310, 16));
    } else {
        QVERIFY(!data);
        QCOMPARE(result.address, 0x0310);
    }
    // The end command is the last frame sent, whether the block succeeded or failed.
    QCOMPARE(f.radio.frames().last(), toHexText(endFrame()));
}

void LinkEngineTest::endlessBusyEndsTheRun()
{
    Fixture f;
    const RunResult result = f.run([&](LinkEngine &engine) {
        // A busyReplies of -1 keeps the radio busy on every request, so only the repeat limit ends
        // the run.
        f.radio.faults().busyReplies = -1;
        engine.ReadBlock(0x02C0, 16, TransferRule::Strict);
    });
    QCOMPARE(result.error.code, ErrorCode::TooManyRepeats);
    QCOMPARE(result.address, 0x02C0);
    // The request goes out once and then repeatLimit more times before the run fails with
    // TooManyRepeats.
    QCOMPARE(f.count(readRequest(0x02C0, 16)), f.options.repeatLimit + 1);
    QCOMPARE(f.radio.frames().last(), toHexText(endFrame()));
}

void LinkEngineTest::writeRules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("ok");
    // Counted allows one repeat: after one refusal the block succeeds on the second send, and
    // after two refusals it fails after two sends. Strict fails on the first refusal, after a
    // single send.
    QTest::newRow("counted, refused once") << int(TransferRule::Counted) << 1 << 2 << true;
    QTest::newRow("counted, refused twice") << int(TransferRule::Counted) << 2 << 2 << false;
    QTest::newRow("strict, refused once") << int(TransferRule::Strict) << 1 << 1 << false;
}

void LinkEngineTest::writeRules()
{
    QFETCH(int, rule);
    QFETCH(int, refusals);
    QFETCH(int, sent);
    QFETCH(bool, ok);

    Fixture f;
    const QByteArray data = QByteArray::fromHex("4385000043850000FF00FF00FFFFFD00");
    const RunResult result = f.run([&](LinkEngine &engine) {
        f.radio.faults().garbageAt = 0x0400;
        f.radio.faults().garbageReplies = refusals;
        engine.WriteBlock(0x0400, data, TransferRule(rule));
    });
    QCOMPARE(result.ok(), ok);
    QCOMPARE(f.count(dataFrame(0x0400, data)), sent);
    // The radio's memory holds the new data exactly when the run succeeded.
    QCOMPARE(f.radio.image().block(0x0400, 16) == data, ok);
}

void LinkEngineTest::singleHeadEcho_data()
{
    QTest::addColumn<int>("commMode");
    QTest::addColumn<bool>("ok");
    // With the radio echoing frames back, CommMode 12 still completes, while 13 fails
    // identification after six handshakes.
    QTest::newRow("single-head cable, CommMode 12") << 12 << true;
    QTest::newRow("single-head cable, CommMode 13") << 13 << false;
}

void LinkEngineTest::singleHeadEcho()
{
    QFETCH(int, commMode);
    QFETCH(bool, ok);
    Fixture f;
    f.radio.faults().echo = true;
    f.options.commMode = commMode;
    const RunResult result = f.run(readThreeChannels);
    QCOMPARE(result.ok(), ok);
    if (!ok) {
        QCOMPARE(result.error.code, ErrorCode::NoIdentification);
        QCOMPARE(f.count(handshakeFrame()), 6);
    }
}

void LinkEngineTest::cancelSendsEndCommand()
{
    Fixture f;
    // Cancelling from the progress callback once two blocks are counted keeps the third read,
    // 0x0330, from being sent, while the end command still goes out.
    f.control.progress = [&](int count) {
        if (count == 2)
            f.control.cancel = true;
    };
    const RunResult result = f.run(readThreeChannels);
    QVERIFY(result.cancelled());
    QCOMPARE(f.count(readRequest(0x0330, 16)), 0);
    QCOMPARE(f.radio.frames().last(), toHexText(endFrame()));
}

void LinkEngineTest::portLostEndsTheRunAtOnce()
{
    Fixture f;
    qint64 pulledAt = -1;
    // Unplugging at the same point and noting the clock lets the test show that no simulated time
    // passes after the port is lost.
    f.control.progress = [&](int count) {
        if (count == 2) {
            f.transport.setUnplugged(true);
            pulledAt = f.clock.nowUs();
        }
    };
    const RunResult result = f.run(readThreeChannels);
    QCOMPARE(result.error.code, ErrorCode::PortLost);
    QVERIFY2(result.describe().contains(QLatin1String("went away")), qPrintable(result.describe()));
    // Nothing more is sent and nothing waited for: no repeats, no end command.
    QCOMPARE(f.radio.frames().last(), toHexText(readRequest(0x0320, 16)));
    QCOMPARE(f.clock.nowUs(), pulledAt);
}

void LinkEngineTest::pacing_data()
{
    QTest::addColumn<int>("pacing");
    QTest::addColumn<qint64>("ms");
    // Settling after the port opens 150 ms and the end command 70 ms in both;
    // fixed pacing adds the handshake and the acknowledge (70 ms each) and
    // three blocks (80 ms each).
    QTest::newRow("fast") << int(Pacing::Fast) << qint64(220);
    QTest::newRow("fixed") << int(Pacing::Fixed) << qint64(220 + 140 + 240);
}

void LinkEngineTest::pacing()
{
    QFETCH(int, pacing);
    QFETCH(qint64, ms);
    Fixture f;
    f.options.pacing = Pacing(pacing);
    QVERIFY(f.run(readThreeChannels).ok());
    // A new fixture's clock starts at zero, so its reading is the whole run's time.
    QCOMPARE(f.clock.nowUs(), ms * 1000);
}

void LinkEngineTest::pausedProcessStillSeesReply()
{
    VirtualRadio radio;
    PausingClock clock;
    VirtualRadioTransport transport(radio, clock);
    // Line speed makes bytes take their wire time, and the pausing clock oversleeps every wait;
    // both pacings must still read all three channels.
    transport.setLineSpeed(true);
    RunControl control;
    for (Pacing pacing : {Pacing::Fast, Pacing::Fixed})
        QVERIFY(runTransfer(transport, LinkOptions{13, pacing, 20}, control, readThreeChannels).ok());
}

void LinkEngineTest::lateReplyIsAwaited_data()
{
    QTest::addColumn<LateReply>("late");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("discarded");
    // The reply to a read of channel 1 is 21 bytes; the wait is 80 ms.
    QTest::newRow("rest due within its line time") << LateReply{0x0310, 5, 90} << 1 << 0;
    QTest::newRow("whole reply within the grace") << LateReply{0x0310, 0, 200} << 1 << 0;
    // The bytes thrown away are 21 minus the row's second field: 16 when that field is 5 and all
    // 21 when it is 0. In both such rows the request is sent twice.
    QTest::newRow("rest later: the line is made quiet, then asked again") << LateReply{0x0310, 5, 150} << 2 << 16;
    QTest::newRow("silent past the grace: a late reply is thrown away") << LateReply{0x0310, 0, 245} << 2 << 21;
}

void LinkEngineTest::lateReplyIsAwaited()
{
    QFETCH(LateReply, late);
    QFETCH(int, requests);
    QFETCH(int, discarded);
    Fixture f;
    f.radio.faults().lateReplies = {late};
    int thrownAway = 0;
    // The trace callback sums the sizes of Discarded events, which gives the number of bytes
    // thrown away.
    f.control.trace = [&thrownAway](const LinkEvent &event) {
        if (event.kind == LinkEvent::Kind::Discarded)
            thrownAway += int(event.bytes.size());
    };
    std::optional<QByteArray> data;
    const RunResult result = f.run([&](LinkEngine &engine) { data = engine.ReadBlock(0x0310, 16, TransferRule::Counted); });
    QVERIFY(result.ok());
    QCOMPARE(*data, f.radio.image().block(0x0310, 16));
    QCOMPARE(f.count(readRequest(0x0310, 16)), requests);
    QCOMPARE(thrownAway, discarded);
}

void LinkEngineTest::describesTheRun_data()
{
    // The lines kestra-cli prints.
    QTest::addColumn<Error>("error");
    QTest::addColumn<QString>("line");
    QTest::newRow("done") << Error() << QStringLiteral("done");
    // Addresses are printed as four uppercase hex digits, so 0x07E0 appears as 07E0.
    QTest::newRow("block") << linkError(ErrorCode::BlockFailed, 0x07E0)
                           << QStringLiteral("block 07E0 failed: unexpected reply from the radio");
    QTest::newRow("repeats") << linkError(ErrorCode::TooManyRepeats, 0x02C0)
                             << QStringLiteral("block 02C0 failed: the radio stayed busy or its replies kept arriving damaged");
    QTest::newRow("blank band") << linkError(ErrorCode::BlankBandMemory)
                                << QStringLiteral("the radio's band memory is blank: nothing was written");
    // An error built with a port name and a reason prints both after the fixed prefix, separated
    // by a colon.
    QTest::newRow("in use") << Error(ErrorCode::PortInUse, QStringLiteral("COM3"), QStringLiteral("in use by another program"))
                            << QStringLiteral("cannot open the port: COM3: in use by another program");
    QTest::newRow("cancelled") << linkError(ErrorCode::Cancelled) << QStringLiteral("cancelled");
}

void LinkEngineTest::describesTheRun()
{
    QFETCH(Error, error);
    QFETCH(QString, line);
    // Only the error is set on a default RunResult, so describe() depends on nothing else.
    RunResult result;
    result.error = error;
    QCOMPARE(result.describe(), line);
}

QTEST_GUILESS_MAIN(LinkEngineTest)
#include "LinkEngine_test.moc"
