/*
 * The lower limit is read from characters 0-2 and the upper from 4-6; the character between them
 * is not checked. A field that is short or not decimal gives nothing.
 */
#include "BandRange.h"

#include "HexText.h"

namespace {

std::optional<int> threeDigits(const QString &text, int from)
{
    const QStringView digits = QStringView(text).mid(from, 3);
    if (digits.size() != 3 || !isDecimalText(digits))
        return std::nullopt;
    return digits.toInt();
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
