#include "ImageDecoder.h"

#include "BandRange.h"
#include "ChannelRecordCodec.h"
#include "DtmfCodec.h"
#include "HexText.h"
#include "RadioConfig.h"
#include "SettingsBlocks.h"
#include "TextCodec.h"

namespace {

using namespace MemoryMap;

QString blockError(int address, const QString &reason)
{
    return QStringLiteral("Block %1: %2").arg(hexNumber(address, 4), reason);
}

QString readHex(const MemoryImage &image, const MemoryBlock &block)
{
    return image.blockHex(block.address, block.readLength);
}

// Each range holds the upper limit, then the lower limit, as three MHz digits and one unused digit.
void decodeBandLimits(const QString &digits, ConfigChanges &changes)
{
    constexpr ListId ranges[] = {ListId::BAND_Rx, ListId::BAND_Tx, ListId::BAND_Rx1, ListId::BAND_Tx1};
    const auto rangeText = [&digits](int i) {
        return digits.mid(8 * i + 4, 3) + QLatin1Char('-') + digits.mid(8 * i, 3) + QStringLiteral("MHz");
    };
    // Unprogrammed band memory: keep every selection.
    if (rangeText(0) == QLatin1String("FFF-FFFMHz"))
        return;
    for (int i = 0; i < 4; ++i) {
        const QString text = rangeText(i);
        // A range without two decimal limits (a blank second band) would be no usable list entry.
        if (BandRange::parse(text))
            changes.push_back(ConfigChange::bandRange(ranges[i], text));
    }
}

// Two DTMF codes per 16-byte block.
QString decodeCodePair(const MemoryImage &image, const MemoryBlock &block, TextId first, TextId second,
                       ConfigChanges &changes)
{
    const QString digits = readHex(image, block);
    for (int half = 0; half < 2; ++half) {
        const CodecResult<QString> code = decodeDtmfField(QStringView(digits).mid(16 * half, 16));
        if (!code)
            return blockError(block.address, code.error);
        changes.push_back(ConfigChange::textOf(half == 0 ? first : second, code.value));
    }
    return QString();
}

QString decodeText(const MemoryImage &image, const MemoryBlock &block, QString &text)
{
    const CodecResult<QString> decoded = HexToStr(readHex(image, block));
    if (!decoded)
        return blockError(block.address, decoded.error);
    text = decoded.value.trimmed();
    return QString();
}

} // namespace

CodecResult<ConfigChanges> decodeImage(const MemoryImage &image, const ValueTexts &words)
{
    using Result = CodecResult<ConfigChanges>;
    ConfigChanges changes;
    decodeBandLimits(readHex(image, BandLimits), changes);

    for (int n = 1; n <= ChannelCount; ++n) {
        const MemoryBlock block = channelRecord(n);
        CodecResult<ChannelRecord> record = decodeChannelRecord(readHex(image, block), words);
        if (!record)
            return Result::failure(blockError(block.address, QStringLiteral("channel %1, %2").arg(channelLabel(n), record.error)));
        // The alias is stored also for a channel that is empty.
        const QString error = decodeText(image, alias(n), record.value[Alias]);
        if (!error.isEmpty())
            return Result::failure(error);
        changes.push_back(ConfigChange::channel(n, record.value));
    }

    QString message;
    QString error = decodeText(image, PowerOnMessage, message);
    if (!error.isEmpty())
        return Result::failure(error);
    changes.push_back(ConfigChange::textOf(TextId::OpenMsgNam, message));

    CodecStatus status = decodeOptionsBlock(readHex(image, Options), changes);
    if (!status)
        return Result::failure(blockError(Options.address, status.error));
    status = decodeKeysDtmfBlock(readHex(image, KeysDtmf), changes);
    if (!status)
        return Result::failure(blockError(KeysDtmf.address, status.error));

    for (int i = 0; i < CallListBlockCount; ++i) {
        error = decodeCodePair(image, callList(i), callId(2 * i), callId(2 * i + 1), changes);
        if (!error.isEmpty())
            return Result::failure(error);
    }
    error = decodeCodePair(image, PttIdCodes, TextId::BOT, TextId::EOT, changes);
    if (!error.isEmpty())
        return Result::failure(error);

    // One password digit in the low nibble of each of six bytes, taken as it stands.
    const QString passwordDigits = readHex(image, Password);
    QString password;
    for (int i = 0; i < 6; ++i)
        password += passwordDigits[2 * i + 1];
    changes.push_back(ConfigChange::textOf(TextId::Password, password));

    error = decodeCodePair(image, OwnIdStun, TextId::Private, TextId::StunCode, changes);
    if (!error.isEmpty())
        return Result::failure(error);
    return Result::success(changes);
}

CodecStatus applyImage(const MemoryImage &image, RadioConfig &config)
{
    const CodecResult<ConfigChanges> changes = decodeImage(image, config.valueTexts());
    if (!changes)
        return CodecStatus::failure(changes.error);
    applyChanges(changes.value, config);
    return CodecStatus::success();
}
