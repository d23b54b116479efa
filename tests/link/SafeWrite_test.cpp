#include "link/Frame.h"
#include "link/SafeWrite.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"
#include "model/ImageDecoder.h"
#include "model/MemoryMap.h"
#include "model/RadioConfig.h"

#include "../support/RadioOnCable.h"

#include <QtTest>

namespace {

// The factory radio's configuration with channel 2 moved to another frequency.
WritePlan changedPlan()
{
    RadioConfig config;
    config.setValueTexts(ValueTexts::simplifiedChinese());
    if (!applyImage(VirtualRadio::factoryImage(), config))
        return {};
    config.setField(2, RxFreq, QStringLiteral("445.50000"));
    return encodeWriteBlocks(config, firstBandChannel(config)).value;
}

WriteSafeguards verifying(bool verify = true)
{
    WriteSafeguards guards;
    guards.verify = verify;
    return guards;
}

// A radio on a cable whose waits cost nothing unless it runs at line speed.
struct Fixture : RadioOnCable {
    WritePlan plan = changedPlan();
    SafeWriteOutcome outcome;
    QList<int> progress;

    Fixture()
    {
        control.progress = [this](int count) { progress.append(count); };
    }
    RunResult run(const WriteSafeguards &guards)
    {
        return RadioOnCable::run([this, &guards](LinkEngine &engine) { safeWriteProcedure(engine, plan, guards, outcome); });
    }
    int framesAfter(const char *first, const char *kind) const { return framesFrom(radio.frames(), first, kind); }
};

// What the session may take the radio to hold after a run.
enum class Known { Nothing, Before, Radio };

} // namespace

Q_DECLARE_METATYPE(Known)

class SafeWriteTest : public QObject {
    Q_OBJECT
private slots:
    void verifyReadsBackEveryBlock();
    void verifyFailsOnABlockNotStored();
    void backupFirstReadsBeforeWriting();
    void failedBackupWritesNothing();
    void verifyCostsTheLineTimeOfItsReads();
    void knownContentIsKeptWithoutAReadFirst();
    void contentAfterWrite_data();
    void contentAfterWrite();
    void writeChangesShowWhatTheUserSees();
};

void SafeWriteTest::verifyReadsBackEveryBlock()
{
    Fixture f;
    QVERIFY(!f.plan.empty());
    const RunResult result = f.run(verifying());
    QVERIFY2(result.ok(), qPrintable(result.describe()));
    QVERIFY(f.outcome.written);
    QVERIFY(f.outcome.mismatches.empty());
    QVERIFY(!f.outcome.before);
    // After the writes, one read request per block written, each as long as the write.
    QStringList reads;
    const QStringList &frames = f.radio.frames();
    qsizetype last = frames.size() - 1;
    while (last >= 0 && !frames.at(last).startsWith(QLatin1String("57")))
        --last;
    for (qsizetype i = last + 1; i < frames.size(); ++i)
        if (frames.at(i).startsWith(QLatin1String("52")))
            reads << frames.at(i);
    QCOMPARE(reads.size(), qsizetype(f.plan.size()));
    QCOMPARE(reads.constFirst(), QString::fromLatin1(readRequest(f.plan.front().address, 16).toHex().toUpper()));
    QCOMPARE(reads.at(qsizetype(f.plan.size()) - 1),
             QString::fromLatin1(readRequest(MemoryMap::PttIdCodes.address, 16).toHex().toUpper()));
    QVERIFY(frames.constLast().startsWith(QLatin1String("64")));
    // The read-back pass runs the gauge from 0 to its maximum once more.
    QCOMPARE(f.progress.constLast(), ProgressMaximum);
    QCOMPARE(f.progress.count(ProgressMaximum), 2);
}

// A radio that acknowledges a block without storing it fails the run, and
// every block is still read back.
void SafeWriteTest::verifyFailsOnABlockNotStored()
{
    Fixture f;
    const int record = MemoryMap::channelRecord(2).address;
    const int cleared = MemoryMap::cleared(3).address;
    f.radio.faults().unstoredWrites = {record, MemoryMap::alias(2).address, cleared};
    f.radio.image().setBlock(cleared, QByteArray(16, '\0'));
    const MemoryImage before = f.radio.image();
    const RunResult result = f.run(verifying());
    QCOMPARE(result.error.code, ErrorCode::VerifyFailed);
    QCOMPARE(result.address, record);
    QVERIFY2(result.describe().startsWith(QLatin1String("block 0320 failed")), qPrintable(result.describe()));
    QVERIFY(f.outcome.written);
    // The alias was written as it stood: only the record and the cleared block differ.
    QCOMPARE(int(f.outcome.mismatches.size()), 2);
    QCOMPARE(f.outcome.mismatches[0].address, record);
    QCOMPARE(f.outcome.mismatches[0].stored, before.block(record, 16));
    QCOMPARE(f.outcome.mismatches[1].address, cleared);
    QCOMPARE(f.outcome.mismatches[1].stored, QByteArray(16, '\0'));
    QCOMPARE(f.framesAfter("57", "52"), int(f.plan.size()));
    QVERIFY(f.radio.frames().constLast().startsWith(QLatin1String("64")));

    // Without verify the same radio passes for written.
    Fixture plain;
    plain.radio.faults().unstoredWrites = {record};
    QVERIFY(plain.run({}).ok());
}

void SafeWriteTest::backupFirstReadsBeforeWriting()
{
    Fixture f;
    int calls = 0;
    int writesBefore = -1;
    WriteSafeguards guards;
    guards.keepBefore = [&](const MemoryImage &image) {
        ++calls;
        writesBefore = f.framesAfter("", "57");
        return image == VirtualRadio::factoryImage() ? Error() : Error(ErrorCode::FileFormat, QString(), QStringLiteral("not the radio"));
    };
    const RunResult result = f.run(guards);
    QVERIFY2(result.ok(), qPrintable(result.describe()));
    QCOMPARE(calls, 1);
    QCOMPARE(writesBefore, 0);
    QVERIFY(f.outcome.before);
    QCOMPARE(*f.outcome.before, VirtualRadio::factoryImage());
    QVERIFY(!f.outcome.backupFailed());
    QCOMPARE(f.radio.image().block(MemoryMap::channelRecord(2).address, 16), f.plan[2].data);
    // A pass for the read, one for the write.
    QCOMPARE(f.progress.count(ProgressMaximum), 2);
}

void SafeWriteTest::failedBackupWritesNothing()
{
    Fixture f;
    WriteSafeguards guards;
    guards.keepBefore = [](const MemoryImage &) { return Error(ErrorCode::FileWrite, QStringLiteral("/backups"), QStringLiteral("disk full")); };
    guards.verify = true;
    const RunResult result = f.run(guards);
    QCOMPARE(result.error.code, ErrorCode::FileWrite);
    QCOMPARE(result.describe(), QStringLiteral("/backups: disk full"));
    QCOMPARE(f.framesAfter("", "57"), 0);
    QCOMPARE(f.radio.image(), VirtualRadio::factoryImage());
    QVERIFY(!f.outcome.written);
    QVERIFY(f.outcome.backupFailed());
    QVERIFY(f.radio.frames().constLast().startsWith(QLatin1String("64")));
}

// At line speed a verified write takes no longer than a plain one plus the
// line time of reading the written blocks, and 5%.
void SafeWriteTest::verifyCostsTheLineTimeOfItsReads()
{
    qint64 took[2] = {};
    for (bool verify : {false, true}) {
        Fixture f;
        f.transport.setLineSpeed(true);
        const qint64 start = f.clock.nowUs();
        QVERIFY(f.run(verifying(verify)).ok());
        took[verify] = f.clock.nowUs() - start;
    }
    qint64 readBytes = 0;
    for (const WriteBlock &block : changedPlan())
        readBytes += readRequest(block.address, int(block.data.size())).size() + dataFrame(block.address, block.data).size();
    const qint64 lineUs = readBytes * LineByteUs;
    QVERIFY2(took[1] - took[0] <= lineUs * 105 / 100,
             qPrintable(QStringLiteral("verify added %1 us for %2 us of line time").arg(took[1] - took[0]).arg(lineUs)));
    QVERIFY(took[1] - took[0] >= lineUs);
}


// What the session knows of the radio is kept as the backup: nothing is read before the write.
void SafeWriteTest::knownContentIsKeptWithoutAReadFirst()
{
    Fixture f;
    MemoryImage known = VirtualRadio::factoryImage();
    known.setBlock(MemoryMap::channelRecord(9).address, QByteArray(16, '\x11'));
    std::optional<MemoryImage> kept;
    WriteSafeguards guards;
    guards.known = known;
    guards.keepBefore = [&kept](const MemoryImage &image) {
        kept = image;
        return Error();
    };
    QVERIFY(f.run(guards).ok());
    QCOMPARE(kept, std::optional<MemoryImage>(known));
    QCOMPARE(f.outcome.before, std::optional<MemoryImage>(known));
    QCOMPARE(f.framesAfter("", "52") - f.framesAfter("57", "52"), 1); // the band check only
}

void SafeWriteTest::contentAfterWrite_data()
{
    QTest::addColumn<bool>("knownBefore");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<bool>("unstored"); // the radio drops channel 2's record
    QTest::addColumn<bool>("backupFails");
    QTest::addColumn<bool>("refused"); // the radio refuses channel 3's record: the write stops part way
    QTest::addColumn<Known>("expected");
    QTest::newRow("verified") << true << true << false << false << false << Known::Radio;
    QTest::newRow("verified, nothing known before") << false << true << false << false << false << Known::Radio;
    QTest::newRow("verify found a block not stored") << true << true << true << false << false << Known::Radio;
    QTest::newRow("not verified") << true << false << false << false << false << Known::Nothing;
    QTest::newRow("not verified, not stored") << true << false << true << false << false << Known::Nothing;
    QTest::newRow("backup failed, nothing sent") << true << true << false << true << false << Known::Before;
    QTest::newRow("stopped part way") << true << true << false << false << true << Known::Nothing;
}

void SafeWriteTest::contentAfterWrite()
{
    QFETCH(bool, knownBefore);
    QFETCH(bool, verify);
    QFETCH(bool, unstored);
    QFETCH(bool, backupFails);
    QFETCH(bool, refused);
    QFETCH(Known, expected);
    Fixture f;
    if (unstored)
        f.radio.faults().unstoredWrites = {MemoryMap::channelRecord(2).address};
    if (refused)
        f.radio.faults().refuseWriteAt = MemoryMap::channelRecord(3).address;
    const std::optional<MemoryImage> known = knownBefore ? std::optional<MemoryImage>(f.radio.image()) : std::nullopt;
    WriteSafeguards guards;
    guards.verify = verify;
    if (backupFails) {
        guards.known = known;
        guards.keepBefore = [](const MemoryImage &) { return Error(ErrorCode::FileWrite, QString(), QStringLiteral("disk full")); };
    }
    const MemoryImage before = f.radio.image();
    f.run(guards);
    const std::optional<MemoryImage> after = ::contentAfterWrite(known, f.plan, f.outcome);
    switch (expected) {
    case Known::Nothing:
        QVERIFY(!after);
        break;
    case Known::Before:
        QCOMPARE(after, std::optional<MemoryImage>(before));
        break;
    case Known::Radio:
        QVERIFY(after);
        // What the run saw is what the radio holds: all of it when it was known, the written blocks otherwise.
        for (const WriteBlock &block : f.plan)
            QCOMPARE(after->block(block.address, int(block.data.size())), f.radio.image().block(block.address, int(block.data.size())));
        if (knownBefore)
            QCOMPARE(*after, f.radio.image());
        break;
    }
}

// A preview names what a user can see change; a write of what the radio
// holds already changes nothing, whatever bytes it rewrites.
void SafeWriteTest::writeChangesShowWhatTheUserSees()
{
    RadioConfig config;
    config.setValueTexts(ValueTexts::simplifiedChinese());
    const MemoryImage radio = VirtualRadio::factoryImage();
    QVERIFY(applyImage(radio, config));
    const auto planOf = [](const RadioConfig &c) { return encodeWriteBlocks(c, firstBandChannel(c)).value; };
    const ImageDiff same = writeChanges(radio, planOf(config), config);
    QVERIFY(same.isEmpty());

    config.setField(2, RxFreq, QStringLiteral("445.50000"));
    ImageDiff changed = writeChanges(radio, planOf(config), config);
    QVERIFY(changed.blocks.empty());
    QCOMPARE(int(changed.fields.channels.size()), 1);
    QCOMPARE(changed.fields.channels[0].channel, 2);

    // A radio whose memory does not decode: every differing block is named instead.
    MemoryImage garbled = radio;
    garbled.setBlock(MemoryMap::channelRecord(2).address, QByteArray(16, '\xAB'));
    changed = writeChanges(garbled, planOf(config), config);
    QVERIFY(!changed.decoded);
    QVERIFY(!changed.blocks.empty());
    QCOMPARE(changed.blocks[0].address, MemoryMap::channelRecord(2).address);
}

QTEST_GUILESS_MAIN(SafeWriteTest)
#include "SafeWrite_test.moc"
