/*
 * Tests diffImages, which compares two memory images over the blocks of a write plan. It names
 * each change by the channel field or setting it alters, or else by the raw block. The plan comes
 * from encoding a configuration decoded from the factory image with the password switched on. The
 * second image is the factory image with the row's blocks overwritten. described() lists field
 * differences, then settings, then blocks by address and content name, and the test also checks
 * isEmpty and each block difference's bytes.
 */
#include "file/ImageDiff.h"
#include "link/VirtualRadio.h"
#include "model/BlockName.h"
#include "model/ChannelRecordCodec.h"
#include "model/HexText.h"
#include "model/ImageDecoder.h"
#include "model/MemoryMap.h"
#include "model/RadioConfig.h"

#include <QtTest>

namespace {

using Changes = QList<QPair<int, QByteArray>>; // address, hex

// "channel 002 RxFreq", "setting TOT", "block 0280 options"
QStringList described(const ImageDiff &diff)
{
    QStringList lines;
    for (const ChannelDifference &channel : diff.fields.channels)
        for (const FieldDifference &field : channel.fields)
            lines << QStringLiteral("channel %1 %2").arg(channelLabel(channel.channel), channelFieldName(field.field));
    for (const SettingDifference &setting : diff.fields.settings)
        lines << QStringLiteral("setting ") + setting.key;
    for (const BlockDifference &block : diff.blocks)
        lines << QStringLiteral("block %1 %2").arg(hexNumber(block.address, 4), blockContent(block.address));
    return lines;
}

} // namespace

class ImageDiffTest : public QObject {
    Q_OBJECT
private slots:
    void namesWhatDiffers_data();
    void namesWhatDiffers();
};

void ImageDiffTest::namesWhatDiffers_data()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QStringList>("expected");
    using namespace MemoryMap;
    QTest::newRow("the same") << Changes{} << QStringList{};
    // Changing channel 2's record names the fields the new bytes alter, here both frequencies, and
    // not the record block itself.
    QTest::newRow("a frequency") << Changes{{channelRecord(2).address, "4455000044500000FF00FF00FFFF2D00"}}
                                 << QStringList{"channel 002 RxFreq", "channel 002 TxFreq"};
    QTest::newRow("record and alias of a channel")
        << Changes{{channelRecord(2).address, "4460060444600604FF00FF00FFFF6D00"}, {alias(2).address, "1F1C210A020FFFFF"}}
        << QStringList{"channel 002 Bandwidth", "channel 002 Alias"};
    // Channel 9's alias block is untouched, so every field except Alias is named.
    QTest::newRow("a new channel") << Changes{{channelRecord(9).address, "4460060444600604FF00FF00FFFF2D00"}}
                                   << QStringList{"channel 009 RxFreq", "channel 009 RxTone", "channel 009 TxFreq", "channel 009 TxTone",
                                                  "channel 009 Power", "channel 009 Bandwidth", "channel 009 ScanAdd",
                                                  "channel 009 DtmfOn", "channel 009 PttIdOn", "channel 009 TailElim", "channel 009 Vox",
                                                  "channel 009 BusyLock", "channel 009 RxCode", "channel 009 TxCode",
                                                  "channel 009 VoiceMode", "channel 009 ShowAlias"};
    // Digit 14 of the options block is the time-out.
    QTest::newRow("a setting") << Changes{{Options.address, "01C70202FF04050079AFFF02024260F0"}} << QStringList{"setting TOT"};
    // Digits 1 and 2 hold the first channel in the band, which no field shows.
    QTest::newRow("bytes no field shows") << Changes{{Options.address, "02C70202FF04030079AFFF02024260F0"}}
                                          << QStringList{"block 0280 options"};
    QTest::newRow("the password") << Changes{{Password.address, "010203040506"}} << QStringList{"setting Password"};
    // A change only in channel 5's alias bytes shows in no field and is named as the block at
    // 1628.
    QTest::newRow("an empty channel's alias as spaces") << Changes{{alias(5).address, "0F0F0F0F0F0FFFFF"}}
                                                       << QStringList{"block 1628 channel 005 alias"};
    QTest::newRow("the cleared region") << Changes{{cleared(2).address, "00000000000000000000000000000000"}}
                                        << QStringList{"block 0020 cleared"};
    // A block whose change shows in a field is named by that field alone.
    QTest::newRow("a setting and bytes no field shows")
        << Changes{{Options.address, "02C70202FF04050079AFFF02024260F0"}, {cleared(0).address, "00FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}}
        << QStringList{"setting TOT", "block 0000 cleared"};
    // Channel 1's record is broken along with the options change. Both blocks are expected and no
    // fields, so when the image does not decode, changes are named only by block.
    QTest::newRow("an image that does not decode")
        << Changes{{channelRecord(1).address, "4A85000043850000FF000281FFFFFD00"}, {Options.address, "01C70202FF04030579AFFF02024260F0"}}
        << QStringList{"block 0310 channel 001 record", "block 0280 options"};
}

// The factory radio against the same radio with some blocks changed, over
// every block a write with the password sends.
void ImageDiffTest::namesWhatDiffers()
{
    QFETCH(Changes, changes);
    QFETCH(QStringList, expected);
    RadioConfig context;
    context.setValueTexts(ValueTexts::simplifiedChinese());
    const MemoryImage before = VirtualRadio::factoryImage();
    QVERIFY(applyImage(before, context));
    // Switching the password on before encoding is what the password row relies on for the
    // password block to be compared.
    context.setSwitch(SwitchId::mimaEnabl, true);
    // The plan's blocks bound what diffImages compares, and the plan is built from the same
    // context the diff later receives.
    const CodecResult<WritePlan> plan = encodeWriteBlocks(context, firstBandChannel(context));
    QVERIFY(plan);
    MemoryImage after = before;
    for (const auto &[address, hex] : changes)
        QVERIFY(after.setBlock(address, QByteArray::fromHex(hex)));

    const ImageDiff diff = diffImages(before, after, plan.value, context);
    QCOMPARE(described(diff), expected);
    QCOMPARE(diff.isEmpty(), expected.isEmpty());
    // Each block difference must carry the bytes at its address in both images, read back at the
    // lengths it holds, and must not be an unchanged block.
    for (const BlockDifference &block : diff.blocks) {
        QCOMPARE(block.before, before.block(block.address, int(block.before.size())));
        QCOMPARE(block.after, after.block(block.address, int(block.after.size())));
        QVERIFY(block.before != block.after);
    }
}

QTEST_GUILESS_MAIN(ImageDiffTest)
#include "ImageDiff_test.moc"
