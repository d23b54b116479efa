#include "DtmfCodec.h"

#include "HexText.h"

#include <array>

namespace {

// DTMF digit of each nibble 0..F.
constexpr std::array<char, 16> DtmfDigits = {
    'D', '1', '2', '3', '4', '5', '6', '7', // 0..7
    '8', '9', '0', '*', '#', 'A', 'B', 'C', // 8..F
};

constexpr int DtmfFieldDigits = 16;

int nibbleOf(QChar c)
{
    const QChar digit = c >= QLatin1Char('a') && c <= QLatin1Char('d') ? c.toUpper() : c;
    for (size_t nibble = 0; nibble < DtmfDigits.size(); ++nibble) {
        if (digit == QLatin1Char(DtmfDigits[nibble]))
            return int(nibble);
    }
    return -1;
}

} // namespace

CodecResult<QString> HexToDTMF(QStringView digits, int count)
{
    if (count < 0 || count > digits.size())
        return CodecResult<QString>::failure(QStringLiteral("DTMF length %1 does not fit \"%2\"").arg(count).arg(digits));
    QString text;
    for (int i = 0; i < count; ++i) {
        const int nibble = hexDigitValue(digits[i]);
        if (nibble < 0)
            return CodecResult<QString>::failure(QStringLiteral("DTMF field \"%1\" is not hex").arg(digits));
        text += QLatin1Char(DtmfDigits[size_t(nibble)]);
    }
    return CodecResult<QString>::success(text);
}

CodecResult<QString> DTMFToHex(const QString &text, int count)
{
    if (count < 0 || count > text.size())
        return CodecResult<QString>::failure(QStringLiteral("DTMF length %1 does not fit \"%2\"").arg(count).arg(text));
    QString digits;
    for (int i = 0; i < count; ++i) {
        const int nibble = nibbleOf(text[i]);
        if (nibble < 0)
            return CodecResult<QString>::failure(QStringLiteral("\"%1\" in \"%2\" is not a DTMF digit").arg(QString(text[i]), text));
        digits += hexDigit(nibble);
    }
    return CodecResult<QString>::success(digits);
}

CodecResult<QString> dtmfField(const QString &code)
{
    if (code.size() > DtmfCodeMaxLength)
        return CodecResult<QString>::failure(QStringLiteral("\"%1\" is longer than 15 digits").arg(code));
    const CodecResult<QString> digits = DTMFToHex(code, int(code.size()));
    if (!digits)
        return digits;
    return CodecResult<QString>::success(digits.value + QString(DtmfCodeMaxLength - code.size(), QLatin1Char('F'))
                                         + hexDigit(int(code.size())));
}

CodecResult<QString> decodeDtmfField(QStringView field)
{
    if (field.size() != DtmfFieldDigits || !fromHexText(field))
        return CodecResult<QString>::failure(QStringLiteral("DTMF field \"%1\" is not 16 hex digits").arg(field));
    return HexToDTMF(field, hexDigitValue(field[DtmfFieldDigits - 1]));
}
