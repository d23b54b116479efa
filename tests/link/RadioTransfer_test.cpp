/*
 * Drives whole reads and writes between the link procedures and a virtual radio on a simulated
 * cable. Each test builds a Fixture and sets fault fields on its radio before the run. It then
 * checks the frames the radio recorded, its memory image, the progress counts and the RunResult.
 * Configurations come from startUp and onlyChannelOne, which select the 400-470MHz band first. The
 * late-reply tests repeat every case over all four LineSettings, so each timing rule must hold at
 * instant and line speed under both pacings.
 */
#include "file/ChannelFile.h"
#include "link/Frame.h"
#include "link/ReadProcedure.h"
#include "link/TransferRun.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"
#include "link/WriteProcedure.h"
#include "model/ImageDecoder.h"
#include "model/HexText.h"
#include "model/RadioConfig.h"

#include "../support/RadioOnCable.h"

#include <QtTest>

namespace {

// Gives the hex text of a data frame for the address, with its bytes given as hex, in the same
// form the radio records frames, so it can be compared with radio.frames() directly.
QString writeFramed(int address, const char *dataHex)
{
    return toHexText(dataFrame(address, QByteArray::fromHex(dataHex)));
}

// A radio on a cable whose waits cost nothing, and what a run reported.
struct Fixture : RadioOnCable {
    // Every count the run passed to the progress hook, in order. stepsBeforeEnd reads the second
    // last of them.
    QList<int> progress;

    Fixture()
    {
        control.progress = [this](int count) { progress.append(count); };
    }
    // Passes the fixture's transport, options and control to readRadio, which fills image.
    RunResult read(MemoryImage &image) { return readRadio(transport, options, control, image); }
    RunResult write(const RadioConfig &config)
    {
        // Plans the write from the first band channel. If encoding fails, a default RunResult
        // comes back and nothing is sent to the radio.
        const CodecResult<WritePlan> plan = encodeWriteBlocks(config, firstBandChannel(config));
        return plan ? writeRadio(transport, options, control, plan.value) : RunResult{};
    }
    // The last count before the final jump to the maximum.
    int stepsBeforeEnd() const { return progress.size() > 1 ? progress.at(progress.size() - 2) : -1; }
    // Addresses of the write frames, in the order sent.
    QList<int> writtenAddresses() const
    {
        QList<int> addresses;
        // A frame whose text starts with 57 counts as a write, and characters 4 to 7 hold its
        // address as hex, so 570D0290... gives 0x0290.
        for (const QString &frame : radio.frames())
            if (frame.startsWith(QLatin1String("57")))
                addresses.append(frame.mid(4, 4).toInt(nullptr, 16));
        return addresses;
    }
};

// Every band list, receive and transmit of both sets, starts at 400-470MHz.
void startUp(RadioConfig &config)
{
    config.setValueTexts(ValueTexts::simplifiedChinese());
    for (ListId band : {ListId::BAND_Rx, ListId::BAND_Tx, ListId::BAND_Rx1, ListId::BAND_Tx1})
        config.selectOrAppend(band, QStringLiteral("400-470MHz"));
}

// Channel 1 at 438.50000 with the New-channel defaults and the alias CH1.
void onlyChannelOne(RadioConfig &config)
{
    startUp(config);
    config.setField(1, RxFreq, QStringLiteral("438.50000"));
    config.applyNewChannelDefaults(1);
    config.setField(1, Alias, QStringLiteral("CH1"));
}

bool sameConfiguration(const RadioConfig &a, const RadioConfig &b)
{
    // Two configurations count as the same when their channel-file lines match, so this compares
    // what a saved file would hold.
    return ChannelFile::lines(a) == ChannelFile::lines(b);
}

// Each way the virtual radio's cable can run: at once or at line speed, with
// either pacing.
struct LineSetting {
    bool lineSpeed;
    Pacing pacing;
    const char *name;
};
// All four pairings of line speed and pacing. The late-reply tests run each of their cases once
// per row.
constexpr LineSetting LineSettings[] = {
    {false, Pacing::Fast, "instant line, fast pacing"},
    {false, Pacing::Fixed, "instant line, fixed pacing"},
    {true, Pacing::Fast, "line speed, fast pacing"},
    {true, Pacing::Fixed, "line speed, fixed pacing"},
};

void useLine(Fixture &f, const LineSetting &line)
{
    f.transport.setLineSpeed(line.lineSpeed);
    f.options.pacing = line.pacing;
}

// Blocks the late-reply tests disturb: a channel record (counted rule) and
// an alias (strict rule), both of channel 2.
constexpr int Record2 = 0x0320;
// 0x0320 is 0x0300 + 16 × 2 and 0x1610 is 0x1600 + 8 × 2, the same record and alias addressing the
// expected write frames in writeOnlyChannelOne follow.
constexpr int Alias2 = 0x1610;

} // namespace

// Registers LateReply as a Qt meta-type so it can be a data column and be read with QFETCH.
Q_DECLARE_METATYPE(LateReply)

class RadioTransferTest : public QObject {
    Q_OBJECT
private slots:
    void readFactoryRadio();
    void failedRead_data();
    void failedRead();
    void writeOnlyChannelOne_data();
    void writeOnlyChannelOne();
    void refusedThirdAliasStopsLaterGroups();
    void blankBandMemoryWritesNothing();
    void roundTrip();
    void lateWriteReplies_data();
    void lateWriteReplies();
    void lateReadReplies_data();
    void lateReadReplies();
    void replyForAnotherBlockIsNotStored();
};

void RadioTransferTest::readFactoryRadio()
{
    Fixture f;
    MemoryImage image;
    // A full read of the factory radio must reproduce its whole image and report 209 counts before
    // the final ProgressMaximum.
    QVERIFY(f.read(image).ok());
    QCOMPARE(image, f.radio.image());
    QCOMPARE(f.stepsBeforeEnd(), 209);
    QCOMPARE(f.progress.last(), ProgressMaximum);

    RadioConfig config;
    startUp(config);
    // Decoding the read image then gives the factory's channels 1 and 3, the band and an empty
    // channel 4.
    QVERIFY(applyImage(image, config));
    QCOMPARE(config.field(1, RxFreq), QStringLiteral("438.50000"));
    QCOMPARE(config.field(1, Alias), QStringLiteral("LOCAL"));
    QCOMPARE(config.field(3, TxFreq), QStringLiteral("431.52500"));
    QCOMPARE(config.list(ListId::BAND_Rx).shownText(), QStringLiteral("400-470MHz"));
    QVERIFY(config.channel(4).isEmpty());
}

void RadioTransferTest::failedRead_data()
{
    QTest::addColumn<int>("garbageAt");
    QTest::addColumn<int>("garbageReplies");
    QTest::addColumn<int>("lastRequested");
    // A channel record needs two garbage replies to fail, while an alias or the own ID at 0x0100
    // fails on the first one.
    QTest::newRow("a channel record twice") << 0x0320 << 2 << 0x0320;
    QTest::newRow("an alias once") << 0x1610 << 1 << 0x1610;
    QTest::newRow("the own ID at the very end") << 0x0100 << 1 << 0x0100;
}

void RadioTransferTest::failedRead()
{
    QFETCH(int, garbageAt);
    QFETCH(int, garbageReplies);
    QFETCH(int, lastRequested);
    Fixture f;
    f.radio.faults().garbageAt = garbageAt;
    f.radio.faults().garbageReplies = garbageReplies;
    MemoryImage image;
    const RunResult result = f.read(image);
    QCOMPARE(result.error.code, ErrorCode::BlockFailed);
    QCOMPARE(result.address, garbageAt);
    QVERIFY(result.describe().contains(hexNumber(garbageAt, 4)));
    const QStringList frames = f.radio.frames();
    // The request just before the closing end frame is the one that failed. Aliases from 0x1600 up
    // are read 8 bytes at a time and other blocks 16, so the 0x1610 row expects
    // readRequest(0x1610, 8).
    QCOMPARE(frames.at(frames.size() - 2), toHexText(readRequest(lastRequested, garbageAt >= 0x1600 ? 8 : 16)));
    QCOMPARE(frames.last(), toHexText(endFrame()));
    // A failed read never reaches ProgressMaximum and may report no count at all.
    QVERIFY(f.progress.isEmpty() || f.progress.last() < ProgressMaximum);
}

void RadioTransferTest::writeOnlyChannelOne_data()
{
    QTest::addColumn<bool>("passwordOn");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("passwordFrame");
    QTest::addColumn<int>("steps");
    // Turning the password on adds the write to 0x02D0, so the count before the end rises from 216
    // to 217. A five-digit password still sends a 0x02D0 frame, with the data given in its row.
    QTest::newRow("password off") << false << QStringLiteral("480317") << QString() << 216;
    QTest::newRow("password on") << true << QStringLiteral("480317") << writeFramed(0x02D0, "040800030107") << 217;
    QTest::newRow("five-digit password: the default data") << true << QStringLiteral("12345") << writeFramed(0x02D0, "050901060208") << 217;
}

void RadioTransferTest::writeOnlyChannelOne()
{
    QFETCH(bool, passwordOn);
    QFETCH(QString, password);
    QFETCH(QString, passwordFrame);
    QFETCH(int, steps);

    RadioConfig config;
    onlyChannelOne(config);
    config.setSwitch(SwitchId::mimaEnabl, passwordOn);
    config.setText(TextId::Password, password);
    Fixture f;
    QVERIFY(f.write(config).ok());
    QCOMPARE(f.stepsBeforeEnd(), steps);
    QCOMPARE(f.progress.last(), ProgressMaximum);

    // The write opens with the handshake, an acknowledge and a 16-byte read of the band limits at
    // 0x02C0. It then sends channel 1's record at 0x0300 + 16 and its alias at 0x1600 + 8.
    QStringList expected{toHexText(handshakeFrame()), toHexText(acknowledgeFrame()), toHexText(readRequest(0x02C0, 16)),
                         writeFramed(0x0310, "4385000043850000FF00FF00FFFFFF70"), writeFramed(0x1608, "1217010F0F0FFFFF")};
    // Channels 2 to 199 follow in pairs, record then alias. Each record is all 0xFF and each alias
    // the same 8 bytes, giving 2 × 198 frames after the first two.
    for (int n = 2; n <= 199; ++n) {
        expected << toHexText(dataFrame(0x0300 + 16 * n, QByteArray(16, char(0xFF))));
        expected << toHexText(dataFrame(0x1600 + 8 * n, QByteArray::fromHex("0F0F0F0F0F0FFFFF")));
    }
    const QStringList frames = f.radio.frames();
    QCOMPARE(frames.mid(0, expected.size()), expected);

    // After those 2 × 199 write frames, the remaining blocks go out in this fixed order. The
    // 0x02D0 password block appears only with the password on, just ahead of 0x0100 and 0x0180.
    QList<int> rest{0x02E8, 0x0280, 0x0290, 0x0080, 0x0090, 0x00A0, 0x00B0, 0x00C0,
                    0x0000, 0x0010, 0x0020, 0x0030, 0x0040, 0x0050, 0x0060, 0x0070};
    if (passwordOn)
        rest << 0x02D0;
    rest << 0x0100 << 0x0180;
    QCOMPARE(f.writtenAddresses().mid(2 * 199), rest);
    QCOMPARE(frames.contains(passwordFrame), passwordOn);
    // The keys block goes out with 11 data bytes.
    QVERIFY(frames.filter(QRegularExpression(QStringLiteral("^570D0290"))).size() == 1);
    QCOMPARE(frames.last(), toHexText(endFrame()));
    // The eight 16-byte blocks from 0x0000 to 0x0070 in that order cover 0x80 bytes, all left
    // 0xFF.
    QCOMPARE(f.radio.image().block(0x0000, 0x80), QByteArray(0x80, char(0xFF)));
}

void RadioTransferTest::refusedThirdAliasStopsLaterGroups()
{
    RadioConfig config;
    onlyChannelOne(config);
    Fixture f;
    // Refusing channel 3's alias at 0x1618 still lets the record and alias pairs run to channel
    // 199: 2 × 199 frames, the last at 0x1600 + 8 × 199. None of the later blocks is sent, and the
    // error names 0x1618.
    f.radio.faults().refuseWriteAt = 0x1618;
    const RunResult result = f.write(config);
    QCOMPARE(result.error.code, ErrorCode::BlockFailed);
    QCOMPARE(result.address, 0x1618);
    const QList<int> addresses = f.writtenAddresses();
    QCOMPARE(addresses.size(), 2 * 199);
    QCOMPARE(addresses.last(), 0x1600 + 8 * 199);
    QCOMPARE(f.radio.frames().last(), toHexText(endFrame()));
}

void RadioTransferTest::blankBandMemoryWritesNothing()
{
    RadioConfig config;
    onlyChannelOne(config);
    Fixture f;
    f.radio.blankBandMemory();
    const MemoryImage before = f.radio.image();
    const RunResult result = f.write(config);
    // With blank band memory the run ends with BlankBandMemory before any write frame and leaves
    // the image unchanged. It still closes with the end frame.
    QCOMPARE(result.error.code, ErrorCode::BlankBandMemory);
    QVERIFY(f.writtenAddresses().isEmpty());
    QCOMPARE(f.radio.image(), before);
    QCOMPARE(f.radio.frames().last(), toHexText(endFrame()));
}

void RadioTransferTest::roundTrip()
{
    // Read the factory radio, write what was read to a second radio, read that back.
    Fixture first;
    MemoryImage image;
    QVERIFY(first.read(image).ok());
    RadioConfig read;
    startUp(read);
    QVERIFY(applyImage(image, read));

    // Radios that hold nothing but their band limits.
    const auto setUp = [&](Fixture &f) {
        // Each target radio is cleared except the 16 bytes at 0x02C0, copied from the first radio.
        // The band memory the write reads first is therefore not blank, and everything else later
        // read back comes from the write.
        f.radio.image() = MemoryImage();
        f.radio.image().setBlock(0x02C0, first.radio.image().block(0x02C0, 16));
    };
    Fixture second;
    setUp(second);
    QVERIFY(second.write(read).ok());
    MemoryImage secondImage;
    QVERIFY(second.read(secondImage).ok());
    RadioConfig readAgain;
    startUp(readAgain);
    QVERIFY(applyImage(secondImage, readAgain));
    QVERIFY(sameConfiguration(read, readAgain));

    // Writing it again puts the very same bytes into a third radio.
    Fixture third;
    setUp(third);
    // readAgain came from the second radio, so equal images show that writing a decoded
    // configuration gives the same bytes each time.
    QVERIFY(third.write(readAgain).ok());
    QCOMPARE(third.radio.image(), second.radio.image());
}

void RadioTransferTest::lateWriteReplies_data()
{
    QTest::addColumn<LateReply>("late");
    QTest::addColumn<int>("failsAt");
    // Every write below also has the alias of channel 3 refused. A run that
    // fell one answer behind would blame another block for it, or miss it.
    const int sentinel = 0x1618;
    // In most rows the sentinel refusal must be what fails the run. The rows whose strict alias
    // reply comes past the grace or the quiet limit fail at Alias2 instead, while a counted record
    // delayed the same way recovers.
    QTest::newRow("acknowledge split across the deadline") << LateReply{Record2, 1, 90} << sentinel;
    QTest::newRow("acknowledge split, rest later still") << LateReply{Record2, 1, 150} << sentinel;
    QTest::newRow("alias acknowledge split, rest later still") << LateReply{Alias2, 2, 150} << sentinel;
    QTest::newRow("rest after the quiet limit, counted") << LateReply{Record2, 1, 400} << sentinel;
    QTest::newRow("rest after the quiet limit, strict") << LateReply{Alias2, 1, 400} << Alias2;
    QTest::newRow("whole acknowledge late") << LateReply{Alias2, 0, 150} << sentinel;
    QTest::newRow("every acknowledge late") << LateReply{Record2, 0, 150, false, -1} << sentinel;
    QTest::newRow("acknowledge after the grace, counted") << LateReply{Record2, 0, 300} << sentinel;
    QTest::newRow("acknowledge after the grace, strict") << LateReply{Alias2, 0, 300} << Alias2;
    QTest::newRow("duplicated acknowledge") << LateReply{Alias2, 3, 0, true} << sentinel;
    QTest::newRow("late acknowledge, then again") << LateReply{Alias2, 0, 300, true} << Alias2;
}

void RadioTransferTest::lateWriteReplies()
{
    QFETCH(LateReply, late);
    QFETCH(int, failsAt);
    const int sentinel = 0x1618;
    RadioConfig config;
    onlyChannelOne(config);
    // Channel 2 is filled in so that Record2 and Alias2 are real writes the late replies can
    // disturb.
    config.setField(2, RxFreq, QStringLiteral("446.00625"));
    config.applyNewChannelDefaults(2);
    config.setField(2, Alias, QStringLiteral("CH2"));

    // What the same write does to a radio that answers in time.
    Fixture reference;
    // The reference radio answers in time. Its image after the sentinel refusal is what every run
    // that also fails at the sentinel must match.
    reference.radio.faults().refuseWriteAt = sentinel;
    QCOMPARE(reference.write(config).address, sentinel);

    for (const LineSetting &line : LineSettings) {
        // A duplicate that trails the first acknowledge on the line looks
        // like the answer to the next frame; only one that arrives with the
        // first, or within a fixed wait, can be told apart.
        if (late.twice && late.lateMs == 0 && line.lineSpeed && line.pacing == Pacing::Fast)
            continue;
        // A new fixture for each line setting, so the recorded frames and the image start fresh.
        Fixture f;
        useLine(f, line);
        f.radio.faults().refuseWriteAt = sentinel;
        f.radio.faults().lateReplies = {late};
        const RunResult result = f.write(config);
        QVERIFY2(result.error.code == ErrorCode::BlockFailed && result.address == failsAt,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(line.name), result.describe())));
        // Only a run that failed at the sentinel got as far as the reference did. A run stopped at
        // Alias2 has written less.
        if (failsAt == sentinel)
            QVERIFY2(f.radio.image() == reference.radio.image(), line.name);
        QCOMPARE(f.radio.frames().last(), toHexText(endFrame()));
    }
}

void RadioTransferTest::lateReadReplies_data()
{
    QTest::addColumn<LateReply>("late");
    QTest::addColumn<int>("failsAt");
    // A failsAt of -1 means every line setting must finish the read and copy the radio's image
    // exactly. Late, split or doubled record replies are absorbed, while the late alias rows fail
    // at Alias2.
    QTest::newRow("record split across the deadline") << LateReply{Record2, 5, 90} << -1;
    QTest::newRow("record split, rest later still") << LateReply{Record2, 5, 150} << -1;
    QTest::newRow("whole record late") << LateReply{Record2, 0, 150} << -1;
    QTest::newRow("every record reply late") << LateReply{Record2, 0, 150, false, -1} << -1;
    QTest::newRow("record after the grace") << LateReply{Record2, 0, 300} << -1;
    QTest::newRow("record twice") << LateReply{Record2, 21, 0, true} << -1;
    QTest::newRow("alias after the grace") << LateReply{Alias2, 0, 300} << Alias2;
    QTest::newRow("alias rest after the quiet limit") << LateReply{Alias2, 3, 400} << Alias2;
}

void RadioTransferTest::lateReadReplies()
{
    QFETCH(LateReply, late);
    QFETCH(int, failsAt);
    for (const LineSetting &line : LineSettings) {
        Fixture f;
        useLine(f, line);
        f.radio.faults().lateReplies = {late};
        MemoryImage image;
        const RunResult result = f.read(image);
        const QString how = QStringLiteral("%1: %2").arg(QLatin1String(line.name), result.describe());
        if (failsAt < 0) {
            QVERIFY2(result.ok(), qPrintable(how));
            QVERIFY2(image == f.radio.image(), line.name);
        } else {
            QVERIFY2(result.error.code == ErrorCode::BlockFailed && result.address == failsAt, qPrintable(how));
        }
    }
}

void RadioTransferTest::replyForAnotherBlockIsNotStored()
{
    // The radio answers the request for channel 3 with its reply for channel
    // 2: as long as the record asked for, but not the block asked for.
    for (TransferRule rule : {TransferRule::Counted, TransferRule::Strict}) {
        Fixture f;
        f.radio.faults().staleAt = 0x0330;
        f.radio.faults().staleReplies = 1;
        std::optional<QByteArray> record;
        const RunResult result = runTransfer(f.transport, f.options, f.control, [&](LinkEngine &engine) {
            engine.ReadBlock(0x0320, 16, rule);
            record = engine.ReadBlock(0x0330, 16, rule);
        });
        QVERIFY2(result.ok(), qPrintable(result.describe()));
        QCOMPARE(*record, f.radio.image().block(0x0330, 16));
        QCOMPARE(f.radio.frames().count(toHexText(readRequest(0x0330, 16))), 2);
    }

    // Answered so every time: a damaged block, repeated up to the bound.
    Fixture f;
    f.radio.faults().staleAt = 0x0330;
    // -1 makes every reply to 0x0330 stale, so the read gives up with TooManyRepeats at that
    // address and leaves that block as an empty image has it.
    f.radio.faults().staleReplies = -1;
    MemoryImage image;
    const RunResult result = f.read(image);
    QCOMPARE(result.error.code, ErrorCode::TooManyRepeats);
    QCOMPARE(result.address, 0x0330);
    QCOMPARE(image.block(0x0330, 16), MemoryImage().block(0x0330, 16));
}

QTEST_GUILESS_MAIN(RadioTransferTest)
#include "RadioTransfer_test.moc"
