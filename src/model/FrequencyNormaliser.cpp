#include "FrequencyNormaliser.h"

#include "DecimalText.h"

#include <algorithm>

namespace FrequencyNormaliser {

namespace {

constexpr int StepUnits[] = {500, 625, 1000, 1250, 2500};

// The radio's channel grid is the union of the 5 kHz and 6.25 kHz grids, up to 550 MHz.
constexpr qint64 GridCeiling = 550LL * UnitsPerMHz;

// Integer part beyond any three-digit band limit; keeps absurdly long input in range.
constexpr qint64 MaxWholeMHz = 1000000;

struct TypedFrequency {
    qint64 units100Hz = 0;
    bool finerDigits = false; // non-zero digits below 100 Hz
};

std::optional<TypedFrequency> parse(const QString &text)
{
    const auto number = parseDecimal(text, 4, MaxWholeMHz);
    if (!number)
        return std::nullopt;
    return TypedFrequency{number->scaled, !number->exact};
}

} // namespace

int stepUnits(int stepPosition)
{
    return stepPosition >= 0 && stepPosition < int(std::size(StepUnits)) ? StepUnits[stepPosition] : 0;
}

QString frequencyText(qint64 units)
{
    QString text = QString::number(units / UnitsPerMHz) + QLatin1Char('.');
    QString fraction = QString::number(units % UnitsPerMHz).rightJustified(5, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    text += fraction;
    while (text.size() < 9)
        text += QLatin1Char('0');
    return text;
}

std::optional<qint64> frequencyUnits(const QString &text)
{
    const auto f = parse(text);
    if (!f)
        return std::nullopt;
    return f->units100Hz * 10;
}

QString normalise(const QString &text, const std::optional<BandRange> &band, int stepPosition)
{
    const auto typed = parse(text);
    if (!typed)
        return text;
    qint64 units100Hz = typed->units100Hz;
    if (band) {
        const qint64 lower = qint64(band->lower) * 10000;
        const qint64 upper = qint64(band->upper) * 10000;
        const bool belowLower = units100Hz < lower;
        if (belowLower)
            units100Hz = lower;
        if (units100Hz > upper || (units100Hz == upper && typed->finerDigits && !belowLower)) {
            const qint64 landing = qint64(band->upper) * UnitsPerMHz - stepUnits(stepPosition);
            units100Hz = std::max<qint64>(landing, 0) / 10;
        }
    }
    qint64 units = units100Hz * 10;
    // Below 550 MHz a digit under 1 kHz is typing noise: 438.5001 stays on
    // 438.50000 instead of climbing to the next grid point.
    if (units < GridCeiling)
        units -= units % 100;
    while (units < GridCeiling && units % 500 != 0 && units % 625 != 0)
        units += 5;
    return frequencyText(units);
}

} // namespace FrequencyNormaliser
