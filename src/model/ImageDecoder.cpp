#include "ImageDecoder.h"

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

QByteArray readBlock(const MemoryImage &image, const MemoryBlock &block)
{
    return image.block(block.address, block.readLength);
}

// Two DTMF codes per 16-byte block.
QString decodeCodePair(const MemoryImage &image, const MemoryBlock &block, TextId first, TextId second,
                       ConfigChanges &changes)
{
    const QByteArray bytes = readBlock(image, block);
    for (int half = 0; half < 2; ++half) {
        const CodecResult<QString> code = decodeDtmfField(bytes.mid(DtmfFieldLength * half, DtmfFieldLength));
        if (!code)
            return blockError(block.address, code.error);
        changes.push_back(ConfigChange::textOf(half == 0 ? first : second, code.value));
    }
    return QString();
}

QString decodeTrimmedText(const MemoryImage &image, const MemoryBlock &block, QString &text)
{
    const CodecResult<QString> decoded = decodeText(readBlock(image, block));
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
    CodecStatus status = decodeBandLimits(readBlock(image, BandLimits), changes);
    if (!status)
        return Result::failure(blockError(BandLimits.address, status.error));

    for (int n = 1; n <= ChannelCount; ++n) {
        const MemoryBlock block = channelRecord(n);
        CodecResult<ChannelRecord> record = decodeChannelRecord(readBlock(image, block), words);
        if (!record)
            return Result::failure(blockError(block.address, QStringLiteral("channel %1, %2").arg(channelLabel(n), record.error)));
        // The alias is stored also for a channel that is empty.
        const QString error = decodeTrimmedText(image, alias(n), record.value[Alias]);
        if (!error.isEmpty())
            return Result::failure(error);
        changes.push_back(ConfigChange::channel(n, record.value));
    }

    QString message;
    QString error = decodeTrimmedText(image, PowerOnMessage, message);
    if (!error.isEmpty())
        return Result::failure(error);
    changes.push_back(ConfigChange::textOf(TextId::OpenMsgNam, message));

    status = decodeOptionsBlock(readBlock(image, Options), changes);
    if (!status)
        return Result::failure(blockError(Options.address, status.error));
    status = decodeKeysDtmfBlock(readBlock(image, KeysDtmf), changes);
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

    const CodecResult<QString> password = decodePassword(readBlock(image, Password));
    if (!password)
        return Result::failure(blockError(Password.address, password.error));
    changes.push_back(ConfigChange::textOf(TextId::Password, password.value));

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
