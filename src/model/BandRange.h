#pragma once

#include <QString>
#include <optional>

// A band range text such as "400-470MHz": characters 1-3 are the lower and
// characters 5-7 the upper limit in whole MHz.
struct BandRange {
    int lower = 0;
    int upper = 0;

    // Empty when the text does not carry digits at those places (an empty list).
    static std::optional<BandRange> parse(const QString &text);
};
