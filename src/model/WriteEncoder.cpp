/*
 * Turns a RadioConfig into the ordered blocks a write sends, encoding each channel, text and
 * settings block. It stops at the first value that fails to encode, with an error naming where
 * that value came from. Each block carries its address, rule, group and whether it advances
 * progress. firstBandChannel and applyFirstBandChannel derive the channel that the options block
 * points at, and applyWriteBlocks replays a plan onto a MemoryImage.
 */
#include "WriteEncoder.h"

#include "ChannelRecordCodec.h"
#include "DtmfCodec.h"
#include "RadioConfig.h"
#include "SettingsBlocks.h"
#include "TextCodec.h"

namespace {

using namespace MemoryMap;

// Channel aliases and the power-on message: the text, then two bytes FF.
const QByteArray TextTail(2, char(0xFF));

WriteBlock block(const MemoryBlock &where, const QByteArray &data, WriteGroup group, bool step = true,
                 TransferRule rule = TransferRule::Strict)
{
    // Each encoder must produce exactly the block's write length; texts reach this as six bytes
    // plus the two-byte tail.
    Q_ASSERT(data.size() == where.writeLength);
    return {where.address, data, rule, group, step};
}

CodecResult<QByteArray> codePair(const RadioConfig &config, TextId first, TextId second)
{
    QByteArray data;
    // The two DTMF fields are joined in argument order; a failure is tagged with the failing
    // text's channel-file key.
    for (TextId id : {first, second}) {
        const CodecResult<QByteArray> field = encodeDtmfField(config.text(id));
        if (!field)
            return CodecResult<QByteArray>::failure(field.error.within(textSpec(id).key));
        data += field.value;
    }
    return CodecResult<QByteArray>::success(data);
}

Error encodeChannels(const RadioConfig &config, WritePlan &plan)
{
    for (int n = 1; n <= ChannelCount; ++n) {
        const ChannelRecord &channel = config.channel(n);
        const CodecResult<QByteArray> record = encodeChannelRecord(channel, config.valueTexts());
        const CodecResult<QByteArray> alias = encodeText(channel[Alias]);
        if (!record || !alias) {
            // When both the record and the alias fail, the record's error is reported.
            const Error error = record ? alias.error.within(channelFieldName(Alias)) : record.error;
            return inChannel(error, QStringLiteral("Channel ") + channelLabel(n));
        }
        // Only the record block steps progress, so the count advances once per channel.
        plan.push_back(block(channelRecord(n), record.value, WriteGroup::Channels, true, TransferRule::Counted));
        plan.push_back(block(MemoryMap::alias(n), alias.value + TextTail, WriteGroup::Channels, false));
    }
    return Error();
}

Error encodeSettings(const RadioConfig &config, int firstBandChannel, WritePlan &plan)
{
    const CodecResult<QByteArray> message = encodeText(config.text(TextId::OpenMsgNam));
    if (!message)
        return message.error.within(textSpec(TextId::OpenMsgNam).key);
    plan.push_back(block(PowerOnMessage, message.value + TextTail, WriteGroup::PowerOnMessage));
    plan.push_back(block(Options, encodeOptionsBlock(config, firstBandChannel), WriteGroup::Options));
    plan.push_back(block(KeysDtmf, encodeKeysDtmfBlock(config), WriteGroup::KeysDtmf));

    for (int i = 0; i < CallListBlockCount; ++i) {
        // Block i holds Call(2i) then Call(2i+1); block 1, for example, holds Call2 and Call3.
        const CodecResult<QByteArray> pair = codePair(config, callId(2 * i), callId(2 * i + 1));
        if (!pair)
            return pair.error;
        plan.push_back(block(callList(i), pair.value, WriteGroup::CallList));
    }
    for (int i = 0; i < ClearedBlockCount; ++i)
        plan.push_back(block(cleared(i), QByteArray(cleared(i).writeLength, char(0xFF)), WriteGroup::Cleared));

    // With "mima enabl" off, no password block is planned and the password text is not checked at
    // all.
    if (config.isOn(SwitchId::mimaEnabl)) {
        const CodecResult<QByteArray> password = encodePassword(config.text(TextId::Password));
        if (!password)
            return password.error.within(textSpec(TextId::Password).key);
        plan.push_back(block(Password, password.value, WriteGroup::Password));
    }

    const CodecResult<QByteArray> ownId = codePair(config, TextId::Private, TextId::StunCode);
    if (!ownId)
        return ownId.error;
    plan.push_back(block(OwnIdStun, ownId.value, WriteGroup::OwnIdStun));
    const CodecResult<QByteArray> pttId = codePair(config, TextId::BOT, TextId::EOT);
    if (!pttId)
        return pttId.error;
    // The last block ends the write; the gauge then jumps to its maximum.
    plan.push_back(block(PttIdCodes, pttId.value, WriteGroup::PttIdCodes, false));
    return Error();
}

} // namespace

CodecResult<WritePlan> encodeWriteBlocks(const RadioConfig &config, int firstBandChannel)
{
    using Result = CodecResult<WritePlan>;
    // Accepts 0..0xFF, NoChannelInBand included, since the options block carries that value.
    if (firstBandChannel < 0 || firstBandChannel > NoChannelInBand)
        return Result::failure(notEncodable(QStringLiteral("first band channel %1 is not a channel").arg(firstBandChannel)));
    WritePlan plan;
    Error error = encodeChannels(config, plan);
    // Settings are encoded only after every channel succeeded, and the plan is returned only when
    // both parts succeed, so a refused write sends nothing.
    if (error.ok())
        error = encodeSettings(config, firstBandChannel, plan);
    if (error.failed())
        return Result::failure(error);
    return Result::success(plan);
}

int firstBandChannel(const RadioConfig &config)
{
    const std::optional<BandRange> band = config.channelBand();
    if (band) {
        for (int n = 1; n <= ChannelCount; ++n) {
            bool ok = false;
            // Empty or non-numeric frequencies fail to parse and are skipped; with a range of 400
            // to 470, a channel at 470 is not in the band.
            const double f = config.field(n, RxFreq).toDouble(&ok);
            if (ok && band->lower <= f && f < band->upper)
                return n;
        }
    }
    return NoChannelInBand;
}

int applyFirstBandChannel(RadioConfig &config)
{
    const int channel = firstBandChannel(config);
    if (channel == NoChannelInBand) {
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
