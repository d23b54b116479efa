/*
 * Reads decimal text digit by digit into a whole part and a fraction part, then joins them into
 * one integer scaled by ten to the power of decimals.
 */
#include "DecimalText.h"

#include <algorithm>

std::optional<DecimalNumber> parseDecimal(QStringView text, int decimals, qint64 maxWhole)
{
    DecimalNumber d;
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = -1; // -1 until the "." is seen
    bool anyDigit = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (fractionDigits >= 0)
                return std::nullopt;
            fractionDigits = 0;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        anyDigit = true;
        const int digit = c.unicode() - '0';
        if (fractionDigits < 0) {
            // Capping after every digit keeps whole * 10 + digit from ever growing past maxWhole *
            // 10 + 9.
            whole = std::min(whole * 10 + digit, maxWhole);
        } else if (fractionDigits < decimals) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else if (digit != 0) {
            d.exact = false;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // For "438.5" with 4 decimals, whole is 438 and fraction is 5 from one digit. The fraction is
    // padded to 5000, giving 438 * 10000 + 5000 = 4385000.
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    for (int i = std::max(fractionDigits, 0); i < decimals; ++i)
        fraction *= 10;
    d.scaled = whole * scale + fraction;
    return d;
}
