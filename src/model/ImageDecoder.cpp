/*
 * Turns a memory image read from the radio into a list of configuration changes. decodeImage reads
 * the band limits, then each channel with its alias, then the settings blocks in a fixed order. It
 * stops at the first block that fails and wraps that error with the block's name. applyImage
 * applies the changes only when the whole image decoded, so a failed image leaves the
 * configuration as it was.
 */
#include "ImageDecoder.h"

#include "ChannelRecordCodec.h"
#include "DtmfCodec.h"
#include "HexText.h"
#include "RadioConfig.h"
#include "SettingsBlocks.h"
#include "TextCodec.h"

namespace {

using namespace MemoryMap;

// A block is named by its address as four hex digits, such as Block 07E0.
QString blockName(const MemoryBlock &block) { return QStringLiteral("Block %1").arg(hexNumber(block.address, 4)); }

QByteArray readBlock(const MemoryImage &image, const MemoryBlock &block)
{
    // Each block is taken at its readLength.
    return image.block(block.address, block.readLength);
}

// Two DTMF codes per 16-byte block.
Error decodeCodePair(const MemoryImage &image, const MemoryBlock &block, TextId first, TextId second, ConfigChanges &changes)
{
    // The first eight bytes hold the code for first, and the next eight hold the code for second.
    const QByteArray bytes = readBlock(image, block);
    for (int half = 0; half < 2; ++half) {
        const CodecResult<QString> code = decodeDtmfField(bytes.mid(DtmfFieldLength * half, DtmfFieldLength));
        if (!code)
            return code.error.within(blockName(block));
        changes.push_back(ConfigChange::textOf(half == 0 ? first : second, code.value));
    }
    return Error();
}

// Aliases and the power-on message, without the spaces that pad them.
CodecResult<QString> decodeTrimmedText(const MemoryImage &image, const MemoryBlock &block)
{
    const CodecResult<QString> text = decodeText(readBlock(image, block));
    if (!text)
        return CodecResult<QString>::failure(text.error.within(blockName(block)));
    return CodecResult<QString>::success(text.value.trimmed());
}

Error decodeChannels(const MemoryImage &image, const ValueTexts &words, ConfigChanges &changes)
{
    for (int n = 1; n <= ChannelCount; ++n) {
        const MemoryBlock block = channelRecord(n);
        // A failing record's error is placed first in its channel and then in the block of that
        // record.
        CodecResult<ChannelRecord> record = decodeChannelRecord(readBlock(image, block), words);
        if (!record)
            return inChannel(record.error, QStringLiteral("channel ") + channelLabel(n)).within(blockName(block));
        // The alias is stored also for a channel that is empty.
        const CodecResult<QString> aliasText = decodeTrimmedText(image, alias(n));
        if (!aliasText)
            return aliasText.error;
        // The alias from its own block replaces whatever the record decoder left in Alias.
        record.value[Alias] = aliasText.value;
        changes.push_back(ConfigChange::channel(n, record.value));
    }
    return Error();
}

Error decodeSettings(const MemoryImage &image, ConfigChanges &changes)
{
    const CodecResult<QString> message = decodeTrimmedText(image, PowerOnMessage);
    if (!message)
        return message.error;
    changes.push_back(ConfigChange::textOf(TextId::OpenMsgNam, message.value));

    CodecStatus status = decodeOptionsBlock(readBlock(image, Options), changes);
    if (!status)
        return status.error.within(blockName(Options));
    status = decodeKeysDtmfBlock(readBlock(image, KeysDtmf), changes);
    if (!status)
        return status.error.within(blockName(KeysDtmf));

    for (int i = 0; i < CallListBlockCount; ++i) {
        // Call list block i holds call IDs 2i and 2i + 1.
        const Error error = decodeCodePair(image, callList(i), callId(2 * i), callId(2 * i + 1), changes);
        if (error.failed())
            return error;
    }
    Error error = decodeCodePair(image, PttIdCodes, TextId::BOT, TextId::EOT, changes);
    if (error.failed())
        return error;

    const CodecResult<QString> password = decodePassword(readBlock(image, Password));
    if (!password)
        return password.error.within(blockName(Password));
    changes.push_back(ConfigChange::textOf(TextId::Password, password.value));

    // The own ID and stun code pair comes last, and its result, failure or success, is returned as
    // it is.
    return decodeCodePair(image, OwnIdStun, TextId::Private, TextId::StunCode, changes);
}

} // namespace

CodecResult<ConfigChanges> decodeImage(const MemoryImage &image, const ValueTexts &words)
{
    using Result = CodecResult<ConfigChanges>;
    ConfigChanges changes;
    // Band limits are decoded first, so their changes come first in the list.
    const CodecStatus bands = decodeBandLimits(readBlock(image, BandLimits), changes);
    if (!bands)
        return Result::failure(bands.error.within(blockName(BandLimits)));
    Error error = decodeChannels(image, words, changes);
    if (error.ok())
        error = decodeSettings(image, changes);
    if (error.failed())
        return Result::failure(error);
    return Result::success(changes);
}

CodecStatus applyImage(const MemoryImage &image, RadioConfig &config)
{
    const CodecResult<ConfigChanges> changes = decodeImage(image, config.valueTexts());
    if (!changes)
        return CodecStatus::failure(changes.error);
    // Reached only when the whole image decoded.
    applyChanges(changes.value, config);
    return CodecStatus::success();
}
