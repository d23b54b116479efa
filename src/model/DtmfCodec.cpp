/*
 * Converts DTMF codes between text and the radio's eight-byte field. Each digit's value is its
 * position in DtmfDigits and goes into the four-bit place that digitAt chooses, while the digit
 * count takes four bits of its own.
 */
#include "DtmfCodec.h"

#include "BitField.h"

#include <array>

namespace {

// DTMF digit of each value 0..F.
constexpr std::array<char, 16> DtmfDigits = {
    'D', '1', '2', '3', '4', '5', '6', '7', // 0..7
    '8', '9', '0', '*', '#', 'A', 'B', 'C', // 8..F
};

// Digit i lies in byte i / 2: even digits take the high four bits and odd digits the low four. The
// fifteenth digit (i = 14) shares byte 7 with the count.
constexpr BitField digitAt(int i) { return {i / 2, i % 2 == 0 ? 4 : 0, 4}; }
constexpr BitField Count{7, 0, 4};

int valueOf(QChar c)
{
    // Only a to d are upper-cased; any other letter finds no match and gives -1. Note that D has
    // the value 0 and 0 has the value 10.
    const QChar digit = c >= QLatin1Char('a') && c <= QLatin1Char('d') ? c.toUpper() : c;
    for (size_t value = 0; value < DtmfDigits.size(); ++value) {
        if (digit == QLatin1Char(DtmfDigits[value]))
            return int(value);
    }
    return -1;
}

} // namespace

CodecResult<QByteArray> encodeDtmfField(const QString &code)
{
    if (code.size() > DtmfCodeMaxLength)
        return CodecResult<QByteArray>::failure(notEncodable(QStringLiteral("%1 is longer than 15 digits").arg(quoted(code))));
    // The field is filled with FF first, so places past the last digit read F. "12#" gives 12 CF
    // FF FF FF FF FF F3.
    QByteArray field(DtmfFieldLength, char(0xFF));
    for (int i = 0; i < code.size(); ++i) {
        const int value = valueOf(code[i]);
        if (value < 0)
            return CodecResult<QByteArray>::failure(
                notEncodable(QStringLiteral("%1 in %2 is not a DTMF digit").arg(quoted(QString(code[i])), quoted(code))));
        writeBits(field, digitAt(i), quint32(value));
    }
    writeBits(field, Count, quint32(code.size()));
    return CodecResult<QByteArray>::success(field);
}

CodecResult<QString> decodeDtmfField(const QByteArray &field)
{
    if (field.size() != DtmfFieldLength)
        return CodecResult<QString>::failure(notDecodable(QStringLiteral("DTMF field of %1 bytes, not 8").arg(field.size())));
    QString code;
    const int count = int(readBits(field, Count));
    // A count of 0 gives an empty code.
    for (int i = 0; i < count; ++i)
        code += QLatin1Char(DtmfDigits[readBits(field, digitAt(i))]);
    return CodecResult<QString>::success(code);
}
