#include "WriteEncoder.h"

#include "ChannelRecordCodec.h"
#include "DtmfCodec.h"
#include "HexText.h"
#include "RadioConfig.h"
#include "SettingsBlocks.h"
#include "TextCodec.h"

namespace {

using namespace MemoryMap;

// The password the radio falls back to when the edit does not hold six digits.
const QString DefaultPasswordData = QStringLiteral("050901060208");

WriteBlock block(const MemoryBlock &where, const QString &digits, WriteGroup group, bool step = true,
                 TransferRule rule = TransferRule::Strict)
{
    return {where.address, *fromHexText(digits), rule, group, step};
}

QString fieldError(const QString &field, const QString &reason) { return field + QLatin1String(": ") + reason; }

CodecResult<QString> codePair(const RadioConfig &config, TextId first, TextId second)
{
    QString digits;
    for (TextId id : {first, second}) {
        const CodecResult<QString> field = dtmfField(config.text(id));
        if (!field)
            return CodecResult<QString>::failure(fieldError(textSpec(id).key, field.error));
        digits += field.value;
    }
    return CodecResult<QString>::success(digits);
}

CodecResult<QString> passwordData(const QString &password)
{
    if (password.size() != 6)
        return CodecResult<QString>::success(DefaultPasswordData);
    QString digits;
    for (QChar c : password) {
        if (hexDigitValue(c) < 0)
            return CodecResult<QString>::failure(fieldError(textSpec(TextId::Password).key,
                                                            QStringLiteral("\"%1\" is not a digit").arg(c)));
        digits += QLatin1Char('0') + c.toUpper();
    }
    return CodecResult<QString>::success(digits);
}

} // namespace

CodecResult<WritePlan> encodeWriteBlocks(const RadioConfig &config, const QString &firstBandChannel)
{
    using Result = CodecResult<WritePlan>;
    if (firstBandChannel.size() != 2 || !fromHexText(firstBandChannel))
        return Result::failure(QStringLiteral("first band channel \"%1\" is not two hex digits").arg(firstBandChannel));
    const ValueTexts &words = config.valueTexts();
    WritePlan plan;

    for (int n = 1; n <= ChannelCount; ++n) {
        const ChannelRecord &channel = config.channel(n);
        const CodecResult<QString> record = encodeChannelRecord(channel, words);
        const CodecResult<QString> alias = textField(channel[Alias]);
        if (!record || !alias) {
            const QString reason = record ? fieldError(channelFieldName(Alias), alias.error) : record.error;
            return Result::failure(QStringLiteral("Channel %1, %2").arg(channelLabel(n), reason));
        }
        plan.push_back(block(channelRecord(n), record.value, WriteGroup::Channels, true, TransferRule::Counted));
        plan.push_back(block(MemoryMap::alias(n), alias.value + QLatin1String("FFFF"), WriteGroup::Channels, false));
    }

    const CodecResult<QString> message = textField(config.text(TextId::OpenMsgNam));
    if (!message)
        return Result::failure(fieldError(textSpec(TextId::OpenMsgNam).key, message.error));
    plan.push_back(block(PowerOnMessage, message.value + QLatin1String("FFFF"), WriteGroup::PowerOnMessage));
    plan.push_back(block(Options, encodeOptionsBlock(config, firstBandChannel), WriteGroup::Options));
    plan.push_back(block(KeysDtmf, encodeKeysDtmfBlock(config), WriteGroup::KeysDtmf));

    for (int i = 0; i < CallListBlockCount; ++i) {
        const CodecResult<QString> pair = codePair(config, callId(2 * i), callId(2 * i + 1));
        if (!pair)
            return Result::failure(pair.error);
        plan.push_back(block(callList(i), pair.value, WriteGroup::CallList));
    }
    for (int i = 0; i < ClearedBlockCount; ++i)
        plan.push_back(block(cleared(i), QString(32, QLatin1Char('F')), WriteGroup::Cleared));

    if (config.isOn(SwitchId::mimaEnabl)) {
        const CodecResult<QString> password = passwordData(config.text(TextId::Password));
        if (!password)
            return Result::failure(password.error);
        plan.push_back(block(Password, password.value, WriteGroup::Password));
    }

    const CodecResult<QString> ownId = codePair(config, TextId::Private, TextId::StunCode);
    if (!ownId)
        return Result::failure(ownId.error);
    plan.push_back(block(OwnIdStun, ownId.value, WriteGroup::OwnIdStun));
    const CodecResult<QString> pttId = codePair(config, TextId::BOT, TextId::EOT);
    if (!pttId)
        return Result::failure(pttId.error);
    // The last block ends the write; the gauge then jumps to its maximum.
    plan.push_back(block(PttIdCodes, pttId.value, WriteGroup::PttIdCodes, false));
    return Result::success(plan);
}

QString firstBandChannel(const RadioConfig &config)
{
    const std::optional<BandRange> band = config.channelBand();
    if (band) {
        for (int n = 1; n <= ChannelCount; ++n) {
            bool ok = false;
            const double f = config.field(n, RxFreq).toDouble(&ok);
            if (ok && band->lower <= f && f < band->upper)
                return hexNumber(n, 2);
        }
    }
    return QStringLiteral("FF");
}

QString applyFirstBandChannel(RadioConfig &config)
{
    const QString channel = firstBandChannel(config);
    if (channel == QLatin1String("FF")) {
        config.setList(ListId::VFOMR, 1);
        config.setList(ListId::MRfreqMRCH, 1);
    }
    return channel;
}

void applyWriteBlocks(const WritePlan &plan, MemoryImage &image)
{
    for (const WriteBlock &b : plan)
        image.setBlock(b.address, b.data);
}
