/*
 * Converts between QString text and the radio's six-byte character fields through one table, where
 * a byte's value is its index into AliasCharacters.
 */
#include "TextCodec.h"

#include <array>

namespace {

// Character of each code 00..2A, one row per high digit; 2B..FF have none.
constexpr std::array<char, 43> AliasCharacters = {
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '-', '+', '_', '/', '.', ' ', // 00..0F
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', // 10..1F
    'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '*',                          // 20..2A
};

constexpr char SpaceCode = 0x0F;

// Linear search of the 43-entry table; lowercase letters and any other character not in it return
// -1.
int codeOf(QChar c)
{
    for (size_t code = 0; code < AliasCharacters.size(); ++code) {
        if (c == QLatin1Char(AliasCharacters[code]))
            return int(code);
    }
    return -1;
}

} // namespace

CodecResult<QByteArray> encodeText(const QString &text)
{
    QByteArray field;
    // Uncoded characters are dropped before the length check, so "ab CD" encodes as 0F 12 13 and
    // is padded to 0F 12 13 0F 0F 0F.
    for (QChar c : text) {
        const int code = codeOf(c);
        if (code >= 0)
            field += char(code);
    }
    if (field.size() > TextFieldLength)
        return CodecResult<QByteArray>::failure(
            notEncodable(QStringLiteral("%1 is longer than 6 characters").arg(quoted(text))));
    return CodecResult<QByteArray>::success(field.leftJustified(TextFieldLength, SpaceCode));
}

CodecResult<QString> decodeText(const QByteArray &field)
{
    if (field.size() < TextFieldLength)
        return CodecResult<QString>::failure(
            notDecodable(QStringLiteral("text field of %1 bytes is shorter than 6").arg(field.size())));
    // Bytes past the sixth, such as the two FF after an alias, are ignored.
    const QByteArray bytes = field.left(TextFieldLength);
    QString text;
    if (bytes == QByteArray(TextFieldLength, char(0xFF)))
        return CodecResult<QString>::success(text);
    for (char byte : bytes) {
        const auto code = size_t(uchar(byte));
        if (code < AliasCharacters.size())
            text += QLatin1Char(AliasCharacters[code]);
    }
    return CodecResult<QString>::success(text);
}
