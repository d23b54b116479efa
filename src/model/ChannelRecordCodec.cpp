#include "ChannelRecordCodec.h"

#include "ChannelWords.h"
#include "FrequencyCodec.h"
#include "HexText.h"
#include "ToneCodec.h"

#include <array>
#include <initializer_list>

namespace {

constexpr std::array<const char *, ChannelFieldCount> FieldNames = {
    "RxFreq", "RxTone",   "TxFreq", "TxTone", "Power",  "Bandwidth", "ScanAdd",   "DtmfOn",   "PttIdOn",
    "Alias",  "TailElim", "Vox",    "BusyLock", "RxCode", "TxCode",  "VoiceMode", "ShowAlias",
};

// Flag digit A by value; bit 1 carries nothing.
struct FlagA {
    ValueWord power;
    ValueWord bandwidth;
    ValueWord busyLock;
};
constexpr std::array<FlagA, 16> FlagADecode = {{
    {&ValueTexts::LowText, &ValueTexts::NarrowText, &ValueTexts::OnText},   // 0
    {&ValueTexts::LowText, &ValueTexts::NarrowText, &ValueTexts::OffText},  // 1
    {&ValueTexts::LowText, &ValueTexts::NarrowText, &ValueTexts::OnText},   // 2
    {&ValueTexts::LowText, &ValueTexts::NarrowText, &ValueTexts::OffText},  // 3
    {&ValueTexts::LowText, &ValueTexts::WideText, &ValueTexts::OnText},     // 4
    {&ValueTexts::LowText, &ValueTexts::WideText, &ValueTexts::OffText},    // 5
    {&ValueTexts::LowText, &ValueTexts::WideText, &ValueTexts::OnText},     // 6
    {&ValueTexts::LowText, &ValueTexts::WideText, &ValueTexts::OffText},    // 7
    {&ValueTexts::HighText, &ValueTexts::NarrowText, &ValueTexts::OnText},  // 8
    {&ValueTexts::HighText, &ValueTexts::NarrowText, &ValueTexts::OffText}, // 9
    {&ValueTexts::HighText, &ValueTexts::NarrowText, &ValueTexts::OnText},  // A
    {&ValueTexts::HighText, &ValueTexts::NarrowText, &ValueTexts::OffText}, // B
    {&ValueTexts::HighText, &ValueTexts::WideText, &ValueTexts::OnText},    // C
    {&ValueTexts::HighText, &ValueTexts::WideText, &ValueTexts::OffText},   // D
    {&ValueTexts::HighText, &ValueTexts::WideText, &ValueTexts::OnText},    // E
    {&ValueTexts::HighText, &ValueTexts::WideText, &ValueTexts::OffText},   // F
}};

// Voice mode by bits 3..2 of flag digit B.
constexpr std::array<ValueWord, 4> VoiceModeDecode = {
    &ValueTexts::OffText, &ValueTexts::CompText, &ValueTexts::ScramblerText, &ValueTexts::OffText,
};

// Flag digit C: a set bit turns its switch off.
struct SwitchBit {
    ChannelField field;
    int weight;
};
constexpr std::array<SwitchBit, 4> FlagCBits = {{
    {ScanAdd, 8},
    {Vox, 4},
    {DtmfOn, 2},
    {PttIdOn, 1},
}};

QString fieldError(ChannelField f, const QString &reason) { return channelFieldName(f) + QLatin1String(": ") + reason; }

QString checkWords(const ChannelRecord &record, const ValueTexts &words)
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
            return fieldError(row.field, QStringLiteral("\"%1\" is not a value of the active language").arg(text));
    }
    return QString();
}

} // namespace

QString channelFieldName(ChannelField f) { return QLatin1String(FieldNames[size_t(f)]); }

QChar writecan(const ChannelRecord &record, const ValueTexts &words)
{
    if (record[Power].isEmpty() && record[Bandwidth].isEmpty() && record[BusyLock].isEmpty())
        return QLatin1Char('F');
    const int value = 2 + (record[Power] == words.HighText ? 8 : 0) + (record[Bandwidth] == words.WideText ? 4 : 0)
        + (record[BusyLock] == words.OffText ? 1 : 0);
    return hexDigit(value);
}

void sendcan(int digit, ChannelRecord &record, const ValueTexts &words)
{
    const FlagA &row = FlagADecode[size_t(digit & 0xF)];
    record[Power] = words.*row.power;
    record[Bandwidth] = words.*row.bandwidth;
    record[BusyLock] = words.*row.busyLock;
}

QChar flagDigitB(const ChannelRecord &record, const ValueTexts &words)
{
    int value = 0;
    if (record[TailElim].isEmpty() || record[TailElim] == words.OnText)
        value += 1;
    if (record[ShowAlias].isEmpty() || record[ShowAlias] == words.OffText)
        value += 2;
    const QString &voice = record[VoiceMode];
    if (voice == words.OffText)
        value += 12;
    else if (voice == words.ScramblerText)
        value += 8;
    else if (voice == words.CompText)
        value += 4;
    return hexDigit(value);
}

void decodeFlagDigitB(int digit, ChannelRecord &record, const ValueTexts &words)
{
    record[TailElim] = digit & 1 ? words.OnText : words.OffText;
    record[ShowAlias] = digit & 2 ? words.OffText : words.OnText;
    record[VoiceMode] = words.*VoiceModeDecode[size_t((digit >> 2) & 3)];
}

QChar flagDigitC(const ChannelRecord &record, const ValueTexts &words)
{
    int value = 0;
    for (const SwitchBit &bit : FlagCBits) {
        if (record[bit.field] == words.OffText)
            value += bit.weight;
    }
    return hexDigit(value);
}

void decodeFlagDigitC(int digit, ChannelRecord &record, const ValueTexts &words)
{
    for (const SwitchBit &bit : FlagCBits)
        record[bit.field] = digit & bit.weight ? words.OffText : words.OnText;
}

QChar shiftDigit(const ChannelRecord &record)
{
    if (record[RxFreq].isEmpty() || record[TxFreq].isEmpty())
        return QLatin1Char('0');
    const double rx = record[RxFreq].toDouble();
    const double tx = record[TxFreq].toDouble();
    if (rx > tx)
        return QLatin1Char('2');
    return rx < tx ? QLatin1Char('1') : QLatin1Char('0');
}

CodecResult<QString> encodeChannelRecord(const ChannelRecord &record, const ValueTexts &words)
{
    using Result = CodecResult<QString>;
    if (record.isEmpty())
        return Result::success(QString(32, QLatin1Char('F')));
    const QString wordError = checkWords(record, words);
    if (!wordError.isEmpty())
        return Result::failure(wordError);

    const CodecResult<QString> parts[] = {
        WriteFre(record[RxFreq]),
        WriteFre(record[TxFreq]),
        writeRxcode(record[RxTone], words.OffText),
        writeTxcode(record[TxTone], words.OffText),
    };
    constexpr ChannelField partFields[] = {RxFreq, TxFreq, RxTone, TxTone};
    QString digits;
    for (size_t i = 0; i < std::size(parts); ++i) {
        if (!parts[i])
            return Result::failure(fieldError(partFields[i], parts[i].error));
        digits += parts[i].value;
    }
    digits += QLatin1String("FFFF");
    digits += writecan(record, words);
    digits += flagDigitB(record, words);
    digits += flagDigitC(record, words);
    digits += shiftDigit(record);
    return Result::success(digits);
}

CodecResult<ChannelRecord> decodeChannelRecord(QStringView digits, const ValueTexts &words)
{
    using Result = CodecResult<ChannelRecord>;
    if (digits.size() != 32 || !fromHexText(digits))
        return Result::failure(QStringLiteral("channel record \"%1\" is not 32 hex digits").arg(digits));
    ChannelRecord record;
    if (digits.left(2).compare(QLatin1String("FF"), Qt::CaseInsensitive) == 0)
        return Result::success(record);

    const CodecResult<QString> rx = decodeFrequency(digits.mid(0, 8));
    const CodecResult<QString> tx = decodeFrequency(digits.mid(8, 8));
    if (!rx)
        return Result::failure(fieldError(RxFreq, rx.error));
    if (!tx)
        return Result::failure(fieldError(TxFreq, tx.error));
    record[RxFreq] = rx.value;
    record[TxFreq] = tx.value;
    // The digits are known to be hex, so the tone decoder cannot refuse them.
    sendCTC(record, RxTone, digits.mid(16, 4), words.OffText);
    sendCTC(record, TxTone, digits.mid(20, 4), words.OffText);
    sendcan(hexDigitValue(digits[28]), record, words);
    decodeFlagDigitB(hexDigitValue(digits[29]), record, words);
    decodeFlagDigitC(hexDigitValue(digits[30]), record, words);
    return Result::success(record);
}
