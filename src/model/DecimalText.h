#pragma once

#include <QStringView>
#include <optional>

// A number typed or read as decimal text ("438.5", "12"), scaled to a fixed
// number of decimals: 438.5 with 4 decimals is 4385000.
struct DecimalNumber {
    qint64 scaled = 0;
    bool exact = true; // false when non-zero digits beyond the decimals were dropped
};

// Digits with at most one "."; anything else is no number. The whole part is
// capped at maxWhole, so that absurdly long input stays in range.
std::optional<DecimalNumber> parseDecimal(QStringView text, int decimals, qint64 maxWhole);
