#include "BandRange.h"

namespace {

std::optional<int> threeDigits(const QString &text, int from)
{
    if (text.size() < from + 3)
        return std::nullopt;
    int value = 0;
    for (int i = from; i < from + 3; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

std::optional<BandRange> BandRange::parse(const QString &text)
{
    const auto lower = threeDigits(text, 0);
    const auto upper = threeDigits(text, 4);
    if (!lower || !upper)
        return std::nullopt;
    return BandRange{*lower, *upper};
}
