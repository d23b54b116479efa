/*
 * Decides, key by key or for a whole text, which characters each kind of edit accepts and how they
 * are stored. acceptText runs acceptKey over every character, and the password helpers check
 * length and digits.
 */
#include "InputRules.h"

#include "HexText.h"
#include "SettingsFields.h"

namespace {

struct CodeRange {
    char16_t first;
    char16_t last;
};

// Character codes the alias editors let through; every other code up to 126
// is refused, and codes above 255 cannot be stored in the radio's one-byte text.
constexpr CodeRange aliasCodes[] = {
    {32, 32},   // space
    {42, 43},   // * +
    {45, 57},   // - . / 0-9
    {65, 90},   // A-Z
    {95, 95},   // _
    {97, 122},  // a-z
    {127, 255},
};

// Linear search of the ranges: '+' (43) falls in {42, 43} and passes, while '#' (35) lies between
// ranges and is refused.
bool isAliasCode(char16_t code)
{
    for (const CodeRange &r : aliasCodes) {
        if (code >= r.first && code <= r.last)
            return true;
    }
    return false;
}

QChar asciiUpper(QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c; }

} // namespace

std::optional<QChar> InputRules::acceptKey(CharSet set, QChar typed)
{
    const char16_t code = typed.unicode();
    switch (set) {
    case CharSet::Digits:
        if (code >= u'0' && code <= u'9')
            return typed;
        break;
    case CharSet::Alias:
        // Only a-z change case; codes 127..255 pass through as typed.
        if (isAliasCode(code))
            return asciiUpper(typed);
        break;
    case CharSet::Dtmf:
        if ((code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'D') || code == u'*' || code == u'#')
            return typed;
        if (code >= u'a' && code <= u'd')
            return asciiUpper(typed);
        break;
    }
    return std::nullopt;
}

std::optional<QString> InputRules::acceptText(CharSet set, const QString &text)
{
    // All or nothing: the first refused character drops the whole text, and an empty text gives an
    // empty accepted string.
    QString accepted;
    accepted.reserve(text.size());
    for (QChar c : text) {
        const std::optional<QChar> a = acceptKey(set, c);
        if (!a)
            return std::nullopt;
        accepted.append(*a);
    }
    return accepted;
}

QString InputRules::passwordOnLeave(const QString &text)
{
    // Only the length is checked here, so six non-digits are kept; any other length falls back to
    // the text New sets.
    return text.size() == PasswordLength ? text : textSpec(TextId::Password).newText;
}

bool InputRules::isPassword(const QString &text)
{
    return text.size() == PasswordLength && isDecimalText(text);
}
