/*
 * Tests the codec between a RadioConfig and the radio's memory image. MemoryImage is a fixed byte
 * buffer addressed in blocks, and readBits and writeBits handle values packed into a few bits.
 * readPlan lists the blocks fetched from the radio, and applyImage decodes a whole image into a
 * configuration or changes nothing. encodeWriteBlocks turns a configuration into an ordered list
 * of blocks, which applyWriteBlocks lays into an image. Most read tests start from an image made
 * by the write path, with the band limits added, and then overwrite single blocks; the last test
 * writes a configuration, reads it back and compares every field.
 */
#include "model/BitField.h"
#include "model/HexText.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"
#include "model/SettingsBlocks.h"
#include "model/WriteEncoder.h"

#include <QtTest>

namespace {

// The Chinese value texts that every helper here sets, so channel words written below must be the
// Chinese ones, such as W.LowText.
const ValueTexts W = ValueTexts::simplifiedChinese();

// Band 1 400-470 MHz, band 2 136-174 MHz, as the radio stores them: upper limit first.
const char *const BandLimits = "47004000" "47004000" "17401360" "17401360";

// Puts hex bytes at an address; a block that does not fit records a failure through QVERIFY, which
// returns from this helper only.
void put(MemoryImage &image, int address, const char *hex) { QVERIFY(image.setBlock(address, QByteArray::fromHex(hex))); }

// Gives the four band lists the two ranges of BandLimits: band 1 receive and transmit select
// 400-470 at position 0, and band 2 receive and transmit select 136-174 at position 1.
void setBandLists(RadioConfig &config)
{
    for (ListId id : {ListId::BAND_Rx, ListId::BAND_Tx}) {
        config.setListEntries(id, {QStringLiteral("400-470MHz"), QStringLiteral("136-174MHz")});
        config.setList(id, 0);
    }
    for (ListId id : {ListId::BAND_Rx1, ListId::BAND_Tx1}) {
        config.setListEntries(id, {QStringLiteral("400-470MHz"), QStringLiteral("136-174MHz")});
        config.setList(id, 1);
    }
}

// A New configuration in the Chinese words with the two bands above.
void prepare(RadioConfig &config)
{
    config.setValueTexts(W);
    config.resetToNew();
    setBandLists(config);
}

// Sets the receive frequency before applying the new channel defaults. A null tx leaves TxFreq as
// the defaults set it; any other string, empty included, replaces it.
void programChannel(RadioConfig &config, int n, const QString &rx, const QString &tx = QString())
{
    config.setField(n, RxFreq, rx);
    config.applyNewChannelDefaults(n);
    if (!tx.isNull())
        config.setField(n, TxFreq, tx);
}

// The image a radio would hold after this configuration is written to it. If encoding fails, the
// image stays all FF apart from the band limits, so a read test then sees no channels rather than
// stopping here.
MemoryImage imageOf(const RadioConfig &config)
{
    const CodecResult<WritePlan> plan = encodeWriteBlocks(config, firstBandChannel(config));
    MemoryImage image;
    if (plan)
        applyWriteBlocks(plan.value, image);
    // Written after the plan, so these limits hold whatever the plan put at that address.
    put(image, MemoryMap::BandLimits.address, BandLimits);
    return image;
}

// A linear search for the block at an address; the pointer is valid while the plan lives, and null
// means no such block.
const WriteBlock *findBlock(const WritePlan &plan, int address)
{
    for (const WriteBlock &b : plan) {
        if (b.address == address)
            return &b;
    }
    return nullptr;
}

// The first field in which two configurations differ ("mima enabl" is never read).
QString firstDifference(const RadioConfig &a, const RadioConfig &b)
{
    // Lists are compared by their shown text, and the key of the first difference, or the channel
    // number, is returned so that a failing comparison names it; an empty string means equal.
    for (int i = 0; i < countOf<ListId>(); ++i) {
        if (a.list(ListId(i)).shownText() != b.list(ListId(i)).shownText())
            return listSpec(ListId(i)).key;
    }
    for (int i = 0; i < countOf<SwitchId>(); ++i) {
        if (SwitchId(i) != SwitchId::mimaEnabl && a.isOn(SwitchId(i)) != b.isOn(SwitchId(i)))
            return switchSpec(SwitchId(i)).key;
    }
    for (int i = 0; i < countOf<NumberId>(); ++i) {
        if (a.number(NumberId(i)) != b.number(NumberId(i)))
            return numberSpec(NumberId(i)).key;
    }
    for (int i = 0; i < countOf<TextId>(); ++i) {
        if (a.text(TextId(i)) != b.text(TextId(i)))
            return textSpec(TextId(i)).key;
    }
    for (int n = 1; n <= ChannelCount; ++n) {
        if (a.channel(n) != b.channel(n))
            return QStringLiteral("channel %1").arg(n);
    }
    return QString();
}

} // namespace

// Registers ListId for use as a data column.
Q_DECLARE_METATYPE(ListId)

class MemoryImageCodecTest : public QObject {
    Q_OBJECT
private slots:
    void memoryImageBlocks();
    void bitFields_data();
    void bitFields();
    void readPlanOrder();
    void readCraftedImage();
    void readOptionDigit_data();
    void readOptionDigit();
    void blankBandMemoryKeepsSelections();
    void newBandRangeIsAppendedOnce();
    void badImageChangesNothing();
    void settingsBlocksOfNewConfiguration();
    void optionFlagByte_data();
    void optionFlagByte();
    void writeOnlyChannelOne();
    void writePassword_data();
    void writePassword();
    void writeEmptyCallEntry();
    void writeRefusesNamingChannelAndField_data();
    void writeRefusesNamingChannelAndField();
    void firstBandChannelOfBand_data();
    void firstBandChannelOfBand();
    void roundTripThroughTheRadio();
};

void MemoryImageCodecTest::memoryImageBlocks()
{
    MemoryImage image;
    // A new image is 0x1C40 bytes, all FF.
    QCOMPARE(image.bytes(), QByteArray(0x1C40, char(0xFF)));
    const QByteArray alias = QByteArray::fromHex("0F0F0F0F0F0FFFFF");
    // 0x1C38 + 8 = 0x1C40, so a block may end exactly at the end of the image.
    QVERIFY(image.setBlock(0x1C38, alias));
    QCOMPARE(image.block(0x1C38, 8), alias);
    const MemoryImage before = image;
    // Moved one byte on, the block would end at 0x1C41 and is refused, as is a negative address;
    // neither attempt changes the image.
    QVERIFY(!image.setBlock(0x1C39, QByteArray(8, '\0')));
    QVERIFY(!image.setBlock(-1, QByteArray(1, '\0')));
    QVERIFY(image == before);
    // A read past the end gives an empty array rather than padded bytes.
    QCOMPARE(image.block(0x1C39, 8), QByteArray());
    QCOMPARE(image.block(0x0310, 16), QByteArray(16, char(0xFF)));
}

void MemoryImageCodecTest::bitFields_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("width");
    QTest::addColumn<uint>("read");
    QTest::addColumn<uint>("write");
    QTest::addColumn<QByteArray>("after"); // the block 0123456789ABCDEF once written
    // Going by the rows, offset is the first byte, the bytes are taken in big-endian order, bit
    // counts up from the lowest bit of that span, and width is in bits. For three digits over two
    // bytes, 0x0123 >> 4 gives 0x012, and writing 0xABC leaves the low digit 3 in place.
    QTest::newRow("four bytes") << 0 << 0 << 32 << 0x01234567u << 0x14652500u << QByteArray::fromHex("1465250089ABCDEF");
    QTest::newRow("three digits over two bytes") << 0 << 4 << 12 << 0x012u << 0xABCu << QByteArray::fromHex("ABC3456789ABCDEF");
    QTest::newRow("two bytes") << 4 << 0 << 16 << 0x89ABu << 0x0282u << QByteArray::fromHex("012345670282CDEF");
    QTest::newRow("high digit") << 7 << 4 << 4 << 0xEu << 0x1u << QByteArray::fromHex("0123456789ABCD1F");
    QTest::newRow("low digit") << 7 << 0 << 4 << 0xFu << 0x1u << QByteArray::fromHex("0123456789ABCDE1");
    // Byte 0x67 is 0110 0111, so bit 1 is 1; writing 0 gives 0110 0101, which is 0x65.
    QTest::newRow("one bit") << 3 << 1 << 1 << 1u << 0u << QByteArray::fromHex("0123456589ABCDEF");
    QTest::newRow("two bits") << 3 << 2 << 2 << 1u << 2u << QByteArray::fromHex("0123456B89ABCDEF");
    // Only the low four bits of 0x1F are written: 0x45 becomes 0xF5, and the next byte, 0x67, is
    // untouched.
    QTest::newRow("value wider than the field") << 2 << 4 << 4 << 0x4u << 0x1Fu << QByteArray::fromHex("0123F56789ABCDEF");
}

void MemoryImageCodecTest::bitFields()
{
    QFETCH(int, offset);
    QFETCH(int, bit);
    QFETCH(int, width);
    QFETCH(uint, read);
    QFETCH(uint, write);
    QFETCH(QByteArray, after);
    QByteArray block = QByteArray::fromHex("0123456789ABCDEF");
    const BitField field{offset, bit, width};
    QCOMPARE(uint(readBits(block, field)), read);
    writeBits(block, field, write);
    QCOMPARE(block, after);
    // Reading back gives the written value cut to width bits; 1ull keeps the shift valid for width
    // 32.
    QCOMPARE(uint(readBits(block, field)), write & ((1ull << width) - 1));
}

void MemoryImageCodecTest::readPlanOrder()
{
    // The order is one block at 02C0, then, for each channel n, its record at index 2n-1 and its
    // alias at 2n, then the settings blocks listed in rest.
    const std::vector<ReadStep> plan = readPlan();
    QCOMPARE(plan.front().address, 0x02C0);
    QCOMPARE(plan[1].address, 0x0310);
    QCOMPARE(plan[1].rule, TransferRule::Counted);
    QCOMPARE(plan[2].address, 0x1608);
    QCOMPARE(plan[2].length, 8);
    // The last record is channel 199, since 0x0300 + 16 × 199 = 0x0F70; its alias at 0x1600 + 8 ×
    // 199 = 0x1C38 ends exactly at the end of the image.
    QCOMPARE(plan[2 * ChannelCount - 1].address, 0x0F70);
    QCOMPARE(plan[2 * ChannelCount].address, 0x1C38);
    const QList<int> rest = {0x02E8, 0x0280, 0x0290, 0x0080, 0x0090, 0x00A0, 0x00B0, 0x00C0, 0x0180, 0x02D0, 0x0100};
    QCOMPARE(int(plan.size()), 1 + 2 * ChannelCount + int(rest.size()));
    int steps = 0;
    for (size_t i = 0; i < plan.size(); ++i) {
        steps += plan[i].step ? 1 : 0;
        if (i > 2 * ChannelCount)
            QCOMPARE(plan[i].address, rest[int(i) - 2 * ChannelCount - 1]);
        // Every step must lie wholly inside the image.
        QVERIFY(MemoryImage::contains(plan[i].address, plan[i].length));
    }
    // 209 steps have step set, so a change in this count means the plan changed shape.
    QCOMPARE(steps, 209);
}

void MemoryImageCodecTest::readCraftedImage()
{
    RadioConfig config;
    prepare(config);
    // Group is set to 2 and channels 5 and 9 are programmed beforehand, so the checks below show
    // what the read replaces. Group stays 2 because its stored digit names no group, and both
    // channels lose their frequencies.
    config.setList(ListId::Group, 2);
    programChannel(config, 5, QStringLiteral("438.50000"));
    programChannel(config, 9, QStringLiteral("438.50000"));

    // Starts from this configuration's own image, then overwrites single blocks with crafted
    // bytes.
    MemoryImage image = imageOf(config);
    put(image, MemoryMap::channelRecord(1).address, "43500604FFFFFFFF6BE40281FFFF79A0");
    put(image, MemoryMap::alias(1).address, "0F1217010F0FFFFF");
    // Channel 5: first byte FF, the rest looks like data; its alias is still read.
    put(image, MemoryMap::channelRecord(5).address, "FF85000043850000028202C1FFFFF000");
    put(image, MemoryMap::alias(5).address, "10FF110F0F0FFFFF");
    // Channel 9 and its alias never programmed.
    put(image, MemoryMap::channelRecord(9).address, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
    put(image, MemoryMap::alias(9).address, "FFFFFFFFFFFFFFFF");
    put(image, MemoryMap::PowerOnMessage.address, "101112131415FFFF");
    // Byte 8 "5x": band 1, MR CH, key lock on; byte 15 "x7": no such group.
    put(image, MemoryMap::Options.address, "00C70205" "F1020700" "593FFF09" "056D72F7");
    // Auto reset 14 hex = 10 s; stun off, stun type 0.
    put(image, MemoryMap::KeysDtmf.address, "FEF12345" "0A140528" "047014FF" "FFFFFFFF");
    // Call0 empty though digits follow; Call1 length F.
    put(image, MemoryMap::callList(0).address, "123456789ABCDEF0" "FFFFFFFFFFFFFFFF");
    put(image, MemoryMap::OwnIdStun.address, "1AAAFFFFFFFFFFF4" "BCD0FFFFFFFFFFF4");

    const CodecStatus status = applyImage(image, config);
    QVERIFY2(status.ok(), qPrintable(status.error.text()));

    QCOMPARE(config.field(1, RxFreq), QStringLiteral("435.00625"));
    QCOMPARE(config.field(1, TxFreq), QString());
    QCOMPARE(config.field(1, RxTone), QStringLiteral("D754I"));
    QCOMPARE(config.field(1, Alias), QStringLiteral("CH1"));
    ChannelRecord aliasOnly;
    aliasOnly[Alias] = QStringLiteral("AB");
    QCOMPARE(config.channel(5), aliasOnly);
    // Channel 9's all-FF record and alias clear the programmed channel to the default record.
    QCOMPARE(config.channel(9), ChannelRecord());
    QCOMPARE(config.text(TextId::OpenMsgNam), QStringLiteral("ABCDEF"));

    QCOMPARE(config.position(ListId::Squelch), 5);
    QCOMPARE(config.isOn(SwitchId::Beep), true);
    QCOMPARE(config.isOn(SwitchId::Save), false);
    QCOMPARE(config.position(ListId::VFOMR), 0);
    QCOMPARE(config.position(ListId::scankind), 0);
    QCOMPARE(config.position(ListId::step), 2);
    QCOMPARE(config.position(ListId::TOT), 7);
    QCOMPARE(config.position(ListId::APO), 0);
    QCOMPARE(config.position(ListId::Band), 1);
    QCOMPARE(config.position(ListId::MRfreqMRCH), 0);
    QCOMPARE(config.isOn(SwitchId::KeyLock), true);
    QCOMPARE(config.isOn(SwitchId::ExpFreq), true);
    QCOMPARE(config.isOn(SwitchId::EMG), false);
    QCOMPARE(config.position(ListId::VoxSQL), 3);
    QCOMPARE(config.position(ListId::VoxDelay), 2);
    QCOMPARE(config.isOn(SwitchId::ALIASEnable), true);
    QCOMPARE(config.isOn(SwitchId::AutoACK), false);
    QCOMPARE(config.position(ListId::Monitor), 1);
    QCOMPARE(config.isOn(SwitchId::ACKDecode), true);
    QCOMPARE(config.isOn(SwitchId::DisplayPTTID), false);
    QCOMPARE(config.position(ListId::PttId), 2);
    // The position 2 set before the read survives because the stored group digit names no group.
    QCOMPARE(config.position(ListId::Group), 2);

    QCOMPARE(config.isOn(SwitchId::OPMSGEnable), true);
    QCOMPARE(config.position(ListId::KeyAssignment5), 1);
    QCOMPARE(config.position(ListId::KeyAssignment4), 2);
    QCOMPARE(config.position(ListId::KeyAssignment1), 3);
    QCOMPARE(config.position(ListId::KeyAssignment2), 4);
    QCOMPARE(config.position(ListId::KeyAssignment3), 5);
    QCOMPARE(config.number(NumberId::DigitTime), 100);
    QCOMPARE(config.number(NumberId::DigitSpace), 200);
    QCOMPARE(config.number(NumberId::FirstDigit), 50);
    QCOMPARE(config.number(NumberId::Pretime), 400);
    QCOMPARE(config.number(NumberId::StarHashDelay), 40);
    QCOMPARE(config.isOn(SwitchId::Stun), false);
    // With Stun off, the stun code edit is disabled, yet its text is still read, as the last check
    // shows.
    QCOMPARE(config.textField(TextId::StunCode).enabled, false);
    QCOMPARE(config.position(ListId::StunType), 0);
    QCOMPARE(config.number(NumberId::AutoReset), 10);

    QCOMPARE(config.text(TextId::Call0), QString());
    QCOMPARE(config.text(TextId::Call1), QStringLiteral("CCCCCCCCCCCCCCC"));
    QCOMPARE(config.text(TextId::Password), QStringLiteral("FFFFFF"));
    QCOMPARE(config.text(TextId::Private), QStringLiteral("1000"));
    QCOMPARE(config.text(TextId::StunCode), QStringLiteral("*#AD"));
}

void MemoryImageCodecTest::readOptionDigit_data()
{
    QTest::addColumn<int>("offset"); // the low digit of this byte
    QTest::addColumn<int>("value");
    QTest::addColumn<ListId>("list");
    QTest::addColumn<int>("position"); // -1: unchanged
    QTest::newRow("squelch 5") << 3 << 0x5 << ListId::Squelch << 5;
    QTest::newRow("squelch A undefined") << 3 << 0xA << ListId::Squelch << -1;
    QTest::newRow("step 3") << 5 << 0x3 << ListId::step << 3;
    QTest::newRow("step 5 undefined") << 5 << 0x5 << ListId::step << -1;
    QTest::newRow("TOT 7") << 6 << 0x7 << ListId::TOT << 7;
    QTest::newRow("TOT 8 undefined") << 6 << 0x8 << ListId::TOT << -1;
    QTest::newRow("APO F") << 7 << 0xF << ListId::APO << 15;
    QTest::newRow("VoxSQL 7") << 11 << 0x7 << ListId::VoxSQL << 7;
    // Unlike the undefined digits, which leave their list as it was, out-of-range VoxSQL and
    // VoxDelay digits still set a position.
    QTest::newRow("VoxSQL 9 gives 3") << 11 << 0x9 << ListId::VoxSQL << 3;
    QTest::newRow("VoxDelay 3") << 12 << 0x3 << ListId::VoxDelay << 3;
    QTest::newRow("VoxDelay 5 gives 2") << 12 << 0x5 << ListId::VoxDelay << 2;
    QTest::newRow("Group 5") << 15 << 0x5 << ListId::Group << 5;
    QTest::newRow("Group 7 unchanged") << 15 << 0x7 << ListId::Group << -1;
    QTest::newRow("PTT ID 3 unchanged") << 14 << 0x3 << ListId::PttId << -1;
}

void MemoryImageCodecTest::readOptionDigit()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(ListId, list);
    QFETCH(int, position);
    RadioConfig config;
    prepare(config);
    // Group and PttId get known positions, so the unchanged rows compare against a value set here.
    config.setList(ListId::Group, 1);
    config.setList(ListId::PttId, 1);
    MemoryImage image = imageOf(config);
    QByteArray block = image.block(MemoryMap::Options.address, 16);
    // Replaces the low digit of the byte, so its high digit keeps what the write path put there.
    block[offset] = char((block[offset] & 0xF0) | value);
    image.setBlock(MemoryMap::Options.address, block);

    const int before = config.position(list);
    QVERIFY(applyImage(image, config).ok());
    QCOMPARE(config.position(list), position < 0 ? before : position);
}

void MemoryImageCodecTest::blankBandMemoryKeepsSelections()
{
    RadioConfig config;
    prepare(config);
    config.setList(ListId::BAND_Rx, 1);
    MemoryImage image = imageOf(config);
    // The first slot, band 1 receive, is blank; the other slots hold the known 400-470 range.
    put(image, MemoryMap::BandLimits.address, "FFFFFFFF" "47004000" "47004000" "47004000");
    QVERIFY(applyImage(image, config).ok());
    for (ListId id : {ListId::BAND_Rx, ListId::BAND_Tx, ListId::BAND_Rx1, ListId::BAND_Tx1})
        QCOMPARE(config.list(id).entries.size(), 2);
    QCOMPARE(config.list(ListId::BAND_Rx).shownText(), QStringLiteral("136-174MHz"));
    // BAND_Rx keeps the position 1 set above instead of following the blank slot, and no entry is
    // added to any list.
    QCOMPARE(config.list(ListId::BAND_Tx).shownText(), QStringLiteral("400-470MHz"));
}

void MemoryImageCodecTest::newBandRangeIsAppendedOnce()
{
    RadioConfig config;
    prepare(config);
    MemoryImage image = imageOf(config);
    // Band 1 receive 350-390 (new), transmit 400-470 (known), band 2 blank.
    put(image, MemoryMap::BandLimits.address, "39003500" "47004000" "FFFFFFFF" "FFFFFFFF");
    // Reads twice: the second read finds 350-390MHz already listed and appends nothing, so the
    // entries stay at three.
    for (int read = 0; read < 2; ++read) {
        QVERIFY(applyImage(image, config).ok());
        // 39003500 gives an upper limit of 390 and a lower limit of 350, listed as 350-390MHz
        // after the two known ranges and then selected.
        QCOMPARE(config.list(ListId::BAND_Rx).entries,
                 QStringList({"400-470MHz", "136-174MHz", "350-390MHz"}));
        QCOMPARE(config.list(ListId::BAND_Rx).shownText(), QStringLiteral("350-390MHz"));
        QCOMPARE(config.list(ListId::BAND_Tx).entries.size(), 2);
        QCOMPARE(config.list(ListId::BAND_Tx).shownText(), QStringLiteral("400-470MHz"));
        // A blank band 2 range is no list entry.
        QCOMPARE(config.list(ListId::BAND_Rx1).entries.size(), 2);
        QCOMPARE(config.list(ListId::BAND_Rx1).shownText(), QStringLiteral("136-174MHz"));
    }
}

void MemoryImageCodecTest::badImageChangesNothing()
{
    RadioConfig config;
    prepare(config);
    programChannel(config, 1, QStringLiteral("438.50000"));
    MemoryImage image = imageOf(config);
    // Channel 1 gets a different frequency in the image, so an applied decode would show in the
    // check on channel 1 below.
    put(image, MemoryMap::channelRecord(1).address, "43900000439000000282FF00FFFFFF70");
    put(image, MemoryMap::PowerOnMessage.address, "101112131415FFFF");
    // Channel 7 holds a receive frequency that is not decimal.
    put(image, MemoryMap::channelRecord(7).address, "4A850000438500000282FF00FFFFFF70");

    const CodecStatus status = applyImage(image, config);
    QVERIFY(!status.ok());
    QCOMPARE(status.error.code, ErrorCode::NotDecodable);
    // The location quotes the block address, 0x0300 + 16 × 7 = 0x0370, and the zero-padded channel
    // number.
    QCOMPARE(status.error.text(), QStringLiteral("Block 0370: channel 007, RxFreq: frequency field \"4A850000\" is not decimal"));
    QCOMPARE(config.field(1, RxFreq), QStringLiteral("438.50000"));
    // Neither channel 1 nor the power-on message changes: a decoding error anywhere leaves the
    // whole configuration as it was.
    QCOMPARE(config.text(TextId::OpenMsgNam), QString());
}

void MemoryImageCodecTest::settingsBlocksOfNewConfiguration()
{
    RadioConfig config;
    prepare(config);
    // The first byte of the options block is the first channel in band: FF for NoChannelInBand and
    // 0A for channel 10.
    QCOMPARE(encodeOptionsBlock(config, NoChannelInBand), QByteArray::fromHex("FFC70201" "FF040300" "F9FFFF02" "02EEF0F0"));
    QCOMPARE(encodeOptionsBlock(config, 10).left(2), QByteArray::fromHex("0AC7"));
    // Auto reset 10 s is 14 hex (half seconds); stun on is F.
    QCOMPARE(encodeKeysDtmfBlock(config), QByteArray::fromHex("FFF42205" "0A0A0028" "00F114"));
    config.setSwitch(SwitchId::OPMSGEnable, true);
    config.setSwitch(SwitchId::Stun, false);
    config.setNumber(NumberId::AutoReset, 120);
    QCOMPARE(encodeKeysDtmfBlock(config), QByteArray::fromHex("FEF42205" "0A0A0028" "0071F0"));
}

void MemoryImageCodecTest::optionFlagByte_data()
{
    QTest::addColumn<bool>("beep");
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("vfoMr");
    QTest::addColumn<int>("scankind");
    QTest::addColumn<int>("byte");
    // From the rows, Beep is bit 0x40 and VFO/MR is bit 0x04, Save and scankind together give
    // 0x0A, and every row carries bits 0xB1.
    QTest::newRow("all on") << true << true << 1 << 1 << 0xFF;
    QTest::newRow("all off") << false << false << 0 << 0 << 0xB1;
    QTest::newRow("beep only") << true << false << 0 << 0 << 0xF1;
    QTest::newRow("save, TO") << false << true << 0 << 1 << 0xBB;
    QTest::newRow("VFO only") << false << false << 1 << 0 << 0xB5;
}

void MemoryImageCodecTest::optionFlagByte()
{
    QFETCH(bool, beep);
    QFETCH(bool, save);
    QFETCH(int, vfoMr);
    QFETCH(int, scankind);
    QFETCH(int, byte);
    RadioConfig config;
    prepare(config);
    config.setSwitch(SwitchId::Beep, beep);
    config.setSwitch(SwitchId::Save, save);
    config.setList(ListId::VFOMR, vfoMr);
    config.setList(ListId::scankind, scankind);
    QByteArray block = encodeOptionsBlock(config, NoChannelInBand);
    QCOMPARE(int(uchar(block.at(4))), byte);

    // The constant bits are not examined.
    for (int constantBits : {0xB1, 0x00}) {
        // Keeps the four flag bits of 0x4E and replaces the rest with the written pattern 0xB1 or
        // with zeros; decoding must give the same flags either way.
        block[4] = char((byte & 0x4E) | constantBits);
        ConfigChanges changes;
        QVERIFY(decodeOptionsBlock(block, changes).ok());
        QList<int> flags;
        // Picks out the changes for the four flags, in the order decodeOptionsBlock emits them.
        for (const ConfigChange &c : changes) {
            if ((c.kind == ConfigChange::Kind::List && (c.id == int(ListId::VFOMR) || c.id == int(ListId::scankind)))
                || (c.kind == ConfigChange::Kind::Switch && (c.id == int(SwitchId::Beep) || c.id == int(SwitchId::Save))))
                flags << c.value;
        }
        // In the order the radio's fields are read: scankind, VFO/MR, Save, Beep.
        QCOMPARE(flags, QList<int>({scankind, vfoMr, int(save), int(beep)}));
    }
}

void MemoryImageCodecTest::writeOnlyChannelOne()
{
    RadioConfig config;
    prepare(config);
    programChannel(config, 1, QStringLiteral("438.50000"));
    config.setField(1, Alias, QStringLiteral("CH1"));
    const CodecResult<WritePlan> plan = encodeWriteBlocks(config, firstBandChannel(config));
    QVERIFY2(plan.ok(), qPrintable(plan.error.text()));
    const WritePlan &blocks = plan.value;

    // Records and aliases alternate, starting with channel 1.
    QCOMPARE(blocks[0].address, 0x0310);
    QCOMPARE(toHexText(blocks[0].data), QStringLiteral("4385000043850000FF00FF00FFFFFF70"));
    QCOMPARE(blocks[0].rule, TransferRule::Counted);
    QCOMPARE(blocks[1].address, 0x1608);
    QCOMPARE(toHexText(blocks[1].data), QStringLiteral("1217010F0F0FFFFF"));
    QCOMPARE(blocks[1].rule, TransferRule::Strict);
    // Channel n's record sits at index 2n-2 and address 0x0300 + 16n, and its alias at index 2n-1
    // and address 0x1600 + 8n; channel 2, for example, is at 0x0320 and 0x1610.
    for (int n = 2; n <= ChannelCount; ++n) {
        const WriteBlock &record = blocks[size_t(2 * n - 2)];
        const WriteBlock &alias = blocks[size_t(2 * n - 1)];
        QCOMPARE(record.address, 0x0300 + 16 * n);
        // Empty channels are still written: each gets an all-FF record and the same alias bytes.
        QCOMPARE(toHexText(record.data), QString(32, 'F'));
        QCOMPARE(alias.address, 0x1600 + 8 * n);
        QCOMPARE(toHexText(alias.data), QStringLiteral("0F0F0F0F0F0FFFFF"));
    }

    // After the channels: the settings groups in order, 0290 with 11 bytes.
    const QList<int> rest = {0x02E8, 0x0280, 0x0290, 0x0080, 0x0090, 0x00A0, 0x00B0, 0x00C0, 0x0000, 0x0010,
                             0x0020, 0x0030, 0x0040, 0x0050, 0x0060, 0x0070, 0x0100, 0x0180};
    // 398 channel blocks plus 18 settings blocks make 416 in all.
    QCOMPARE(int(blocks.size()), 2 * ChannelCount + int(rest.size()));
    for (int i = 0; i < rest.size(); ++i)
        QCOMPARE(blocks[size_t(2 * ChannelCount + i)].address, rest[i]);
    // Block 0290 is 11 bytes, not 16.
    QCOMPARE(findBlock(blocks, 0x0290)->data.size(), 11);
    QCOMPARE(toHexText(findBlock(blocks, 0x0040)->data), QString(32, 'F'));
    // 01 is the channel number that firstBandChannel returned, here channel 1; the settings test
    // shows the same byte as 0A for channel 10.
    QCOMPARE(toHexText(findBlock(blocks, 0x0280)->data).left(4), QStringLiteral("01C7"));
    int steps = 0;
    for (const WriteBlock &b : blocks)
        steps += b.step ? 1 : 0;
    // 216 blocks carry a step, seven more than the read plan's 209.
    QCOMPARE(steps, 216);
}

void MemoryImageCodecTest::writePassword_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("data"); // empty: no password block
    // With the switch off, no password block is written at all; with it on, a password that is not
    // six digits is replaced by the default bytes of the last two rows.
    QTest::newRow("switch off") << false << "480317" << "";
    QTest::newRow("six digits") << true << "480317" << "040800030107";
    QTest::newRow("five digits: default") << true << "12345" << "050901060208";
    QTest::newRow("empty: default") << true << "" << "050901060208";
}

void MemoryImageCodecTest::writePassword()
{
    QFETCH(bool, enabled);
    QFETCH(QString, password);
    QFETCH(QString, data);
    RadioConfig config;
    prepare(config);
    config.setSwitch(SwitchId::mimaEnabl, enabled);
    config.setText(TextId::Password, password);
    const CodecResult<WritePlan> plan = encodeWriteBlocks(config, NoChannelInBand);
    QVERIFY(plan.ok());
    const WriteBlock *block = findBlock(plan.value, MemoryMap::Password.address);
    // A block exists exactly when a data string is expected.
    QCOMPARE(block != nullptr, !data.isEmpty());
    if (block) {
        QCOMPARE(toHexText(block->data), data);
        QCOMPARE(block->group, WriteGroup::Password);
        // The password goes between the cleared region and the own ID.
        QCOMPARE((block + 1)->address, MemoryMap::OwnIdStun.address);
    }
}

void MemoryImageCodecTest::writeEmptyCallEntry()
{
    RadioConfig config;
    prepare(config);
    config.setText(TextId::Call2, QStringLiteral("12*#"));
    config.setText(TextId::Call3, QString());
    const CodecResult<WritePlan> plan = encodeWriteBlocks(config, NoChannelInBand);
    QVERIFY(plan.ok());
    // The block at 0090 carries both entries, with the empty Call3 written as FFFFFFFFFFFFFFF0
    // rather than as all FF.
    QCOMPARE(toHexText(findBlock(plan.value, 0x0090)->data), QStringLiteral("12BCFFFFFFFFFFF4" "FFFFFFFFFFFFFFF0"));
}

void MemoryImageCodecTest::writeRefusesNamingChannelAndField_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("field"); // ChannelField, or -1 for the text below
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("detail");
    QTest::newRow("English off word as tone")
        << 3 << int(RxTone) << "OFF" << "Channel 003, RxTone" << "\"OFF\" is not in the tone list";
    // Channel 199, the last one, still gets a three-digit location.
    QTest::newRow("English power word")
        << 199 << int(Power) << "High" << "Channel 199, Power" << "\"High\" is not a value of the active language";
    QTest::newRow("half-typed frequency")
        << 7 << int(TxFreq) << "438.5" << "Channel 007, TxFreq" << "\"438.5\" is not a channel frequency";
    QTest::newRow("alias too long")
        << 12 << int(Alias) << "ABCDEFG" << "Channel 012, Alias" << "\"ABCDEFG\" is longer than 6 characters";
    // A channel file may hold anything: the message quotes no more than 40 characters of it.
    QTest::newRow("huge alias") << 12 << int(Alias) << QString(500, 'A') << "Channel 012, Alias"
                                << "\"" + QString(40, 'A') + "...\" (500 characters) is longer than 6 characters";
    // Call entries are named by the entry alone, and the message names the bad character as well
    // as the whole text.
    QTest::newRow("DTMF E in a call entry") << 0 << -1 << "12E" << "Call4" << "\"E\" in \"12E\" is not a DTMF digit";
}

void MemoryImageCodecTest::writeRefusesNamingChannelAndField()
{
    QFETCH(int, channel);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, where);
    QFETCH(QString, detail);
    RadioConfig config;
    prepare(config);
    // Field -1 sends the value to Call4 instead of to a channel.
    if (field >= 0) {
        programChannel(config, channel, QStringLiteral("438.50000"));
        config.setField(channel, ChannelField(field), value);
    } else {
        config.setText(TextId::Call4, value);
    }
    const CodecResult<WritePlan> plan = encodeWriteBlocks(config, NoChannelInBand);
    QVERIFY(!plan.ok());
    QCOMPARE(plan.error.code, ErrorCode::NotEncodable);
    QCOMPARE(plan.error.where, where);
    QCOMPARE(plan.error.detail, detail);
    // On failure the plan is empty, so no partial plan can reach applyWriteBlocks.
    QVERIFY(plan.value.empty());
}

void MemoryImageCodecTest::firstBandChannelOfBand_data()
{
    QTest::addColumn<QStringList>("frequencies"); // channels 1, 2, ...; empty entries leave a channel empty
    QTest::addColumn<int>("band");                // Band position: 1 band 1 (400-470), 0 band 2 (136-174)
    QTest::addColumn<int>("expected");
    // The upper limit 470 is outside band 1 and the lower limit 400 is inside it, so channel 3,
    // not channel 1, is the first.
    QTest::newRow("upper limit excluded") << QStringList{"470.00000", "", "400.00000"} << 1 << 3;
    QTest::newRow("lower limit included") << QStringList{"400.00000"} << 1 << 1;
    // Band position 0 is band 2, 136-174, and only channel 16, at 146.525, lies in it.
    QTest::newRow("band 2") << QStringList{"438.50000", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "146.52500"} << 0
                            << 16;
    QTest::newRow("nothing in band") << QStringList{"145.00000"} << 1 << NoChannelInBand;
    QTest::newRow("no channels") << QStringList{} << 1 << NoChannelInBand;
}

void MemoryImageCodecTest::firstBandChannelOfBand()
{
    QFETCH(QStringList, frequencies);
    QFETCH(int, band);
    QFETCH(int, expected);
    RadioConfig config;
    prepare(config);
    // ExpFreq on lets Band take position 0, and VFOMR and MRfreqMRCH start at 0 so that a forced 1
    // shows.
    config.setSwitch(SwitchId::ExpFreq, true);
    config.setList(ListId::Band, band);
    config.setList(ListId::VFOMR, 0);
    config.setList(ListId::MRfreqMRCH, 0);
    for (int i = 0; i < frequencies.size(); ++i) {
        if (!frequencies[i].isEmpty())
            programChannel(config, i + 1, frequencies[i]);
    }
    QCOMPARE(::firstBandChannel(config), expected);
    QCOMPARE(applyFirstBandChannel(config), expected);
    // applyFirstBandChannel sets both lists to 1 only when no channel lies in the band; otherwise
    // they keep 0.
    const int forced = expected == NoChannelInBand ? 1 : 0;
    QCOMPARE(config.position(ListId::VFOMR), forced);
    QCOMPARE(config.position(ListId::MRfreqMRCH), forced);
}

void MemoryImageCodecTest::roundTripThroughTheRadio()
{
    RadioConfig source;
    prepare(source);
    programChannel(source, 1, QStringLiteral("438.50000"), QStringLiteral("430.50000"));
    programChannel(source, 2, QStringLiteral("435.00625"), QString());
    programChannel(source, 199, QStringLiteral("146.52500"));
    source.setField(1, RxTone, QStringLiteral("D754I"));
    source.setField(1, RxCode, QStringLiteral("265"));
    source.setField(1, TxTone, QStringLiteral("67.0"));
    source.setField(1, TxCode, QStringLiteral("2"));
    source.setField(1, Alias, QStringLiteral("CH-1"));
    source.setField(2, Power, W.LowText);
    source.setField(2, VoiceMode, W.ScramblerText);
    source.setField(2, ShowAlias, W.OnText);
    source.setField(199, ScanAdd, W.OffText);
    source.setField(199, Vox, W.OnText);
    // Channel 50 gets an alias but no frequency, like channel 5 in readCraftedImage.
    source.setField(50, Alias, QStringLiteral("EMPTY"));
    source.setSwitch(SwitchId::ExpFreq, true);
    source.setList(ListId::Band, 0);
    source.setList(ListId::VFOMR, 0);
    source.setList(ListId::MRfreqMRCH, 0);
    source.setList(ListId::Squelch, 9);
    source.setList(ListId::step, 1);
    source.setList(ListId::TOT, 0);
    source.setList(ListId::APO, 12);
    source.setList(ListId::VoxSQL, 7);
    source.setList(ListId::VoxDelay, 0);
    source.setList(ListId::Monitor, 1);
    source.setList(ListId::PttId, 2);
    source.setList(ListId::Group, 5);
    source.setList(ListId::StunType, 0);
    source.setList(ListId::KeyAssignment3, 6);
    source.setSwitch(SwitchId::Beep, false);
    source.setSwitch(SwitchId::KeyLock, true);
    source.setSwitch(SwitchId::ALIASEnable, false);
    source.setSwitch(SwitchId::OPMSGEnable, true);
    source.setSwitch(SwitchId::DTMFSide, false);
    source.setSwitch(SwitchId::mimaEnabl, true);
    source.setText(TextId::Password, QStringLiteral("123456"));
    source.setText(TextId::OpenMsgNam, QStringLiteral("HELLO"));
    source.setText(TextId::BOT, QStringLiteral("123456789012345"));
    source.setText(TextId::EOT, QStringLiteral("*#"));
    source.setText(TextId::Call9, QStringLiteral("ABCD"));
    source.setText(TextId::StunCode, QStringLiteral("99"));
    source.setNumber(NumberId::DigitTime, 200);
    source.setNumber(NumberId::FirstDigit, 500);
    source.setNumber(NumberId::Pretime, 1000);
    source.setNumber(NumberId::AutoReset, 3);
    const int firstChannel = applyFirstBandChannel(source);
    // Band 2 is selected, and channel 199's 146.525 is the only frequency in 136-174, so 199
    // becomes the first band channel.
    QCOMPARE(firstChannel, 199);

    const CodecResult<WritePlan> plan = encodeWriteBlocks(source, firstChannel);
    QVERIFY2(plan.ok(), qPrintable(plan.error.text()));
    MemoryImage image;
    // The band limits come from put, as in imageOf.
    put(image, MemoryMap::BandLimits.address, BandLimits);
    applyWriteBlocks(plan.value, image);

    RadioConfig target;
    // The target starts as a prepared New configuration, so every field the source changed must
    // come through the image to match.
    prepare(target);
    const CodecStatus status = applyImage(image, target);
    QVERIFY2(status.ok(), qPrintable(status.error.text()));
    // An empty result means every list, every switch except mimaEnabl, and every number, text and
    // channel matches.
    QCOMPARE(firstDifference(source, target), QString());
}

QTEST_GUILESS_MAIN(MemoryImageCodecTest)
#include "MemoryImageCodec_test.moc"
