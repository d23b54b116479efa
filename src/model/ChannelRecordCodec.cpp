#include "ChannelRecordCodec.h"

#include "BitField.h"
#include "ChannelWords.h"
#include "FrequencyCodec.h"
#include "ToneCodec.h"

#include <array>

namespace {

constexpr std::array<const char *, ChannelFieldCount> FieldNames = {
    "RxFreq", "RxTone",   "TxFreq", "TxTone", "Power",  "Bandwidth", "ScanAdd",   "DtmfOn",   "PttIdOn",
    "Alias",  "TailElim", "Vox",    "BusyLock", "RxCode", "TxCode",  "VoiceMode", "ShowAlias",
};

// What a record holds before its fields go in: bytes 12 and 13 are reserved
// and FF, and bit 5 of byte 14 (bit 1 of flag digit A) is always set.
constexpr std::array<quint8, ChannelRecordLength> RecordTemplate = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0x20, 0x00,
};

constexpr BitField RxFrequency{0, 0, 32};
constexpr BitField TxFrequency{4, 0, 32};
constexpr BitField RxToneField{8, 0, 16};
constexpr BitField TxToneField{10, 0, 16};
constexpr BitField FlagDigitA{14, 4, 4};
constexpr BitField VoiceModeBits{14, 2, 2};
// Shift digit: 0 simplex, 1 transmit above, 2 transmit below. The radio
// works it out again from the frequencies, so it is never read back.
constexpr BitField ShiftDigit{15, 0, 4};

// A value word held in one bit: `set` when the bit is 1, `clear` when it is 0.
// An empty field writes the bit as emptyWrites.
struct WordBit {
    ChannelField field;
    BitField at;
    ValueWord set;
    ValueWord clear;
    bool emptyWrites;
};
constexpr WordBit WordBits[] = {
    // writecan / sendcan: flag digit A, the high digit of byte 14
    {Power, {14, 7, 1}, &ValueTexts::HighText, &ValueTexts::LowText, false},
    {Bandwidth, {14, 6, 1}, &ValueTexts::WideText, &ValueTexts::NarrowText, false},
    {BusyLock, {14, 4, 1}, &ValueTexts::OffText, &ValueTexts::OnText, false},
    // flag digit B, the low digit of byte 14, with the voice mode in its bits 3..2
    {ShowAlias, {14, 1, 1}, &ValueTexts::OffText, &ValueTexts::OnText, true},
    {TailElim, {14, 0, 1}, &ValueTexts::OnText, &ValueTexts::OffText, true},
    // flag digit C, the high digit of byte 15: a set bit turns its switch off
    {ScanAdd, {15, 7, 1}, &ValueTexts::OffText, &ValueTexts::OnText, false},
    {Vox, {15, 6, 1}, &ValueTexts::OffText, &ValueTexts::OnText, false},
    {DtmfOn, {15, 5, 1}, &ValueTexts::OffText, &ValueTexts::OnText, false},
    {PttIdOn, {15, 4, 1}, &ValueTexts::OffText, &ValueTexts::OnText, false},
};

// Voice mode by its two bits; 3 reads as off too, and is what off writes.
// An empty voice mode writes 0.
constexpr std::array<ValueWord, 4> VoiceModes = {
    &ValueTexts::OffText, &ValueTexts::CompText, &ValueTexts::ScramblerText, &ValueTexts::OffText,
};

Error checkWords(const ChannelRecord &record, const ValueTexts &words)
{
    // An empty field is accepted: a channel not yet completed by the editor.
    for (const FieldWords &row : EnumeratedFieldWords) {
        const QString &text = record[row.field];
        if (text.isEmpty())
            continue;
        bool known = false;
        for (ValueWord w : row.words)
            known = known || (w && text == words.*w);
        if (!known)
            return notEncodable(QStringLiteral("%1 is not a value of the active language").arg(quoted(text)))
                .within(channelFieldName(row.field));
    }
    return Error();
}

quint32 voiceModeBits(const QString &voice, const ValueTexts &words)
{
    for (quint32 bits = VoiceModes.size() - 1; bits > 0; --bits) {
        if (voice == words.*VoiceModes[bits])
            return bits;
    }
    return 0;
}

quint32 shiftDigit(const ChannelRecord &record)
{
    if (record[TxFreq].isEmpty())
        return 0;
    const double rx = record[RxFreq].toDouble();
    const double tx = record[TxFreq].toDouble();
    if (rx > tx)
        return 2;
    return rx < tx ? 1 : 0;
}

} // namespace

QString channelFieldName(ChannelField f) { return QLatin1String(FieldNames[size_t(f)]); }

Error inChannel(const Error &error, const QString &channel)
{
    return {error.code, error.where.isEmpty() ? channel : channel + QLatin1String(", ") + error.where, error.detail};
}

CodecResult<QByteArray> encodeChannelRecord(const ChannelRecord &record, const ValueTexts &words)
{
    using Result = CodecResult<QByteArray>;
    if (record.isEmpty())
        return Result::success(QByteArray(ChannelRecordLength, char(0xFF)));
    const Error wordError = checkWords(record, words);
    if (wordError.failed())
        return Result::failure(wordError);

    const CodecResult<quint32> rx = encodeFrequency(record[RxFreq]);
    if (!rx)
        return Result::failure(rx.error.within(channelFieldName(RxFreq)));
    const CodecResult<quint32> tx = encodeFrequency(record[TxFreq]);
    if (!tx)
        return Result::failure(tx.error.within(channelFieldName(TxFreq)));
    const CodecResult<quint16> rxTone = encodeRxTone(record[RxTone], words.OffText);
    if (!rxTone)
        return Result::failure(rxTone.error.within(channelFieldName(RxTone)));
    const CodecResult<quint16> txTone = encodeTxTone(record[TxTone], words.OffText);
    if (!txTone)
        return Result::failure(txTone.error.within(channelFieldName(TxTone)));

    QByteArray bytes(reinterpret_cast<const char *>(RecordTemplate.data()), ChannelRecordLength);
    writeBits(bytes, RxFrequency, rx.value);
    writeBits(bytes, TxFrequency, tx.value);
    writeBits(bytes, RxToneField, rxTone.value);
    writeBits(bytes, TxToneField, txTone.value);
    for (const WordBit &b : WordBits) {
        const QString &text = record[b.field];
        writeBits(bytes, b.at, text.isEmpty() ? b.emptyWrites : text == words.*b.set);
    }
    // A channel the editor has not completed has no power, bandwidth or busy
    // lock; the radio then gets high, wide and busy lock off.
    if (record[Power].isEmpty() && record[Bandwidth].isEmpty() && record[BusyLock].isEmpty())
        writeBits(bytes, FlagDigitA, 0xF);
    writeBits(bytes, VoiceModeBits, voiceModeBits(record[VoiceMode], words));
    writeBits(bytes, ShiftDigit, shiftDigit(record));
    return Result::success(bytes);
}

CodecResult<ChannelRecord> decodeChannelRecord(const QByteArray &bytes, const ValueTexts &words)
{
    using Result = CodecResult<ChannelRecord>;
    if (bytes.size() != ChannelRecordLength)
        return Result::failure(notDecodable(QStringLiteral("channel record of %1 bytes, not 16").arg(bytes.size())));
    ChannelRecord record;
    if (uchar(bytes[0]) == 0xFF)
        return Result::success(record);

    const CodecResult<QString> rx = decodeFrequency(readBits(bytes, RxFrequency));
    if (!rx)
        return Result::failure(rx.error.within(channelFieldName(RxFreq)));
    const CodecResult<QString> tx = decodeFrequency(readBits(bytes, TxFrequency));
    if (!tx)
        return Result::failure(tx.error.within(channelFieldName(TxFreq)));
    record[RxFreq] = rx.value;
    record[TxFreq] = tx.value;
    decodeTone(quint16(readBits(bytes, RxToneField)), RxTone, record, words.OffText);
    decodeTone(quint16(readBits(bytes, TxToneField)), TxTone, record, words.OffText);
    for (const WordBit &b : WordBits)
        record[b.field] = words.*(readBits(bytes, b.at) ? b.set : b.clear);
    record[VoiceMode] = words.*VoiceModes[readBits(bytes, VoiceModeBits)];
    return Result::success(record);
}
