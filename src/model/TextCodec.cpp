#include "TextCodec.h"

#include "HexText.h"

#include <array>

namespace {

// Character of each code 00..2A, one row per high nibble; 2B..FF have none.
constexpr std::array<char, 43> AliasCharacters = {
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '-', '+', '_', '/', '.', ' ', // 00..0F
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', // 10..1F
    'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '*',                          // 20..2A
};

constexpr int TextFieldDigits = 12;

int codeOf(QChar c)
{
    for (size_t code = 0; code < AliasCharacters.size(); ++code) {
        if (c == QLatin1Char(AliasCharacters[code]))
            return int(code);
    }
    return -1;
}

} // namespace

CodecResult<QString> HexToStr(QStringView digits)
{
    const QStringView field = digits.left(TextFieldDigits);
    const std::optional<QByteArray> bytes = field.size() == TextFieldDigits ? fromHexText(field) : std::nullopt;
    if (!bytes)
        return CodecResult<QString>::failure(QStringLiteral("text field \"%1\" is not 12 hex digits").arg(field));
    QString text;
    if (*bytes == QByteArray(6, char(0xFF)))
        return CodecResult<QString>::success(text);
    for (char byte : *bytes) {
        const auto code = size_t(uchar(byte));
        if (code < AliasCharacters.size())
            text += QLatin1Char(AliasCharacters[code]);
    }
    return CodecResult<QString>::success(text);
}

QString StrToHEX(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        const int code = codeOf(c);
        if (code >= 0)
            digits += hexNumber(code, 2);
    }
    if (digits.size() < TextFieldDigits)
        digits += QStringLiteral("0F0F0F0F0F0F").left(TextFieldDigits - digits.size());
    return digits;
}

CodecResult<QString> textField(const QString &text)
{
    const QString digits = StrToHEX(text);
    if (digits.size() > TextFieldDigits)
        return CodecResult<QString>::failure(QStringLiteral("\"%1\" is longer than 6 characters").arg(text));
    return CodecResult<QString>::success(digits);
}
