/*
 * Checks the frame reader's three entry points against fixed byte buffers. readFrameStart reports
 * whether a buffer is empty, noise, a partial frame or a whole one, together with the frame's
 * total length and the bytes still missing. splitFrames cuts a stream into frames, counts the
 * noise in front of them and keeps an unfinished tail. judgeReply sorts a reply buffer into a
 * ReplyKind and reports the bytes it still expects. Each data-driven test pairs a _data table with
 * a slot that fetches one row and compares the result field by field.
 */
#include "link/Frame.h"
#include "link/FrameReader.h"
#include "link/Reply.h"

#include <QtTest>

// Registering both enum types lets QTest store them as table columns and lets QFETCH read them
// back.
Q_DECLARE_METATYPE(FrameStart::State)
Q_DECLARE_METATYPE(ReplyKind)

namespace {

// Turns a hex digit string into bytes, so the tables below can spell frames out literally.
QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

} // namespace

class FrameReaderTest : public QObject {
    Q_OBJECT
private slots:
    void frameStart_data();
    void frameStart();
    void splitsAndSkipsNoise();
    void judgesReplies_data();
    void judgesReplies();
};

void FrameReaderTest::frameStart_data()
{
    using State = FrameStart::State;
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("missing");
    QTest::newRow("nothing") << QByteArray() << State::Empty << 0 << 0;
    QTest::newRow("noise") << hex("1337") << State::Noise << 0 << 0;
    QTest::newRow("command byte only") << hex("57") << State::Partial << 0 << 2;
    // Six bytes of a 21-byte frame are present, so 21 - 6 = 15 are still missing.
    QTest::newRow("data frame begun") << hex("571203100000") << State::Partial << 21 << 15;
    QTest::newRow("acknowledge") << acknowledgeFrame() << State::Whole << 3 << 0;
    // Four of nine bytes are present, which leaves 9 - 4 = 5 missing; the total is already known
    // before the frame is whole.
    QTest::newRow("identification, half") << identificationFrame().left(4) << State::Partial << 9 << 5;
    // Two bytes are enough to fix the total at 9, which leaves 9 - 2 = 7 missing.
    QTest::newRow("handshake has no count") << handshakeFrame().left(2) << State::Partial << 9 << 7;
    // Only the first of two frames is measured: the state is Whole with length 3, and the second
    // frame adds nothing to it.
    QTest::newRow("two acknowledges") << acknowledgeFrame() + acknowledgeFrame() << State::Whole << 3 << 0;
    QTest::newRow("read request") << readRequest(0x02C0, 16) << State::Whole << 6 << 0;
}

void FrameReaderTest::frameStart()
{
    QFETCH(QByteArray, buffer);
    QFETCH(FrameStart::State, state);
    QFETCH(int, length);
    QFETCH(int, missing);
    const FrameStart start = readFrameStart(buffer);
    QCOMPARE(start.state, state);
    QCOMPARE(start.length, length);
    QCOMPARE(start.missing, missing);
}

void FrameReaderTest::splitsAndSkipsNoise()
{
    const QByteArray write = dataFrame(0x0310, hex("4385000043850000FF000281FFFFFD00"));
    // The stream is one noise byte, a handshake, a 16-byte data write and the first three bytes of
    // a read request.
    const FrameSplit split = splitFrames(hex("FF") + handshakeFrame() + write + readRequest(0x1608, 8).left(3));
    QCOMPARE(split.noiseBytes, 1);
    QCOMPARE(int(split.frames.size()), 2);
    QCOMPARE(split.frames[0].kind(), FrameKind::Handshake);
    const Frame &data = split.frames[1];
    QCOMPARE(data.kind(), FrameKind::Data);
    QCOMPARE(data.address(), 0x0310);
    QCOMPARE(data.length(), 16);
    QCOMPARE(data.data(), hex("4385000043850000FF000281FFFFFD00"));
    // The three cut-off bytes come back in rest instead of being counted as noise, so noiseBytes
    // stays at 1.
    QCOMPARE(split.rest, hex("520316"));
}

void FrameReaderTest::judgesReplies_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<ReplyKind>("kind");
    QTest::addColumn<int>("bytesDue");
    const QByteArray block = dataFrame(0x0310, QByteArray(16, char(0xFF)));
    QByteArray damaged = block;
    // Changing one byte of an otherwise valid data frame must make it Damaged rather than Data,
    // with nothing due.
    damaged[5] = 0x00;
    QTest::newRow("nothing") << QByteArray() << ReplyKind::Nothing << 0;
    QTest::newRow("busy") << busyFrame() << ReplyKind::Busy << 0;
    QTest::newRow("acknowledge") << acknowledgeFrame() << ReplyKind::Acknowledge << 0;
    QTest::newRow("identification") << identificationFrame() << ReplyKind::Identification << 0;
    QTest::newRow("block") << block << ReplyKind::Data << 0;
    QTest::newRow("wrong checksum") << damaged << ReplyKind::Damaged << 0;
    // Twelve of the block's 21 bytes are present, so the reply is Damaged with 21 - 12 = 9 bytes
    // still due.
    QTest::newRow("cut off") << block.left(12) << ReplyKind::Damaged << 9;
    // Several frames in one buffer do not count as one reply, so the buffer is judged Damaged.
    QTest::newRow("two acknowledges in one buffer") << hex("060006060006") << ReplyKind::Damaged << 0;
    QTest::newRow("garbage") << hex("133700") << ReplyKind::Other << 0;
    QTest::newRow("refusal") << hex("15") << ReplyKind::Other << 0;
    // A well-formed frame that is not a reply is judged Other, just like garbage.
    QTest::newRow("a request, not a reply") << readRequest(0x0310, 16) << ReplyKind::Other << 0;
}

void FrameReaderTest::judgesReplies()
{
    QFETCH(QByteArray, buffer);
    QFETCH(ReplyKind, kind);
    QFETCH(int, bytesDue);
    const Reply reply = judgeReply(buffer);
    QCOMPARE(reply.kind, kind);
    QCOMPARE(reply.bytesDue, bytesDue);
}

QTEST_GUILESS_MAIN(FrameReaderTest)
#include "FrameReader_test.moc"
