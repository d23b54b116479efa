/*
 * Small conversions between bytes or numbers and hexadecimal or decimal text.
 */
#include "HexText.h"

int hexDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// An empty text counts as decimal, since no character fails the test.
bool isDecimalText(QStringView digits)
{
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Only the low four bits are used, so 0x1A gives A.
QChar hexDigit(int value) { return QLatin1Char("0123456789ABCDEF"[value & 0xF]); }

QString hexNumber(quint32 value, int width)
{
    // Width pads but never cuts: hexNumber(0x12345, 4) gives 12345.
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

QString toHexText(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); }

// Digits of either case are accepted: "0a1F" gives the bytes 0A 1F, and an empty text gives an
// empty array.
std::optional<QByteArray> fromHexText(QStringView hexText)
{
    if (hexText.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes(hexText.size() / 2, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int hi = hexDigitValue(hexText[2 * i]);
        const int lo = hexDigitValue(hexText[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[i] = char(hi * 16 + lo);
    }
    return bytes;
}
