#pragma once

#include "BandRange.h"

#include <QString>
#include <optional>

// Channel frequencies are handled in whole units of 10 Hz, the finest step a
// committed frequency text ("438.50000") can show; integer arithmetic on the
// typed digits keeps 435.0062 from becoming 435.00619... on the way.
namespace FrequencyNormaliser {

constexpr int UnitsPerMHz = 100000;

// The options list `step` in 10 Hz units: 5, 6.25, 10, 12.5, 25 kHz; 0 for anything else.
int stepUnits(int stepPosition);

// "438.50000": the shortest decimal form, padded with "0" to nine characters.
QString frequencyText(qint64 units);

// A text of digits with at most one "." read in 10 Hz units (finer digits are
// dropped); nothing for any other text.
std::optional<qint64> frequencyUnits(const QString &text);

// Pulls a typed frequency into the band (below the lower limit: the lower
// limit; above the upper limit: upper limit - step), truncates it to 100 Hz
// and, below 550 MHz, to 1 kHz, then moves it up to the next point of the
// 5 kHz or 6.25 kHz grid. Without a readable band (no band range known until
// the radio is read) the frequency is only put on the grid: a frequency the
// user did not type is never stored.
// A text that is not a number comes back unchanged.
QString normalise(const QString &text, const std::optional<BandRange> &band, int stepPosition);

} // namespace FrequencyNormaliser
