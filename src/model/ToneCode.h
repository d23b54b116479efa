#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The one list of squelch tone texts that every tone list offers, so that a
// position number means the same everywhere: 0 the off word, 1..51 the CTCSS
// tones, 52..158 the DCS codes in normal polarity, 159..265 inverted.
constexpr int ToneCodeCount = 266;
constexpr int CtcssCount = 51;
constexpr int DcsCount = 107;
constexpr int DcsNormalBase = CtcssCount;              // DCS normal position k -> 51 + k
constexpr int DcsInvertedBase = CtcssCount + DcsCount; // DCS inverted position k -> 158 + k

// CTCSS tones in tenths of a hertz, code byte = index + 1.
constexpr std::array<int, CtcssCount> CtcssTenths = {
    630,  670,  693,  719,  744,  770,  797,  825,  854,  885,
    915,  948,  974,  1000, 1035, 1072, 1109, 1148, 1188, 1230,
    1273, 1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655,
    1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503,
    2541,
};

// DCS codes as their three octal digits read as a decimal number, code byte = index + 1.
constexpr std::array<int, DcsCount> DcsCodes = {
    17,  23,  25,  26,  31,  32,  36,  43,  47,  50,
    51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
    116, 122, 125, 131, 132, 134, 143, 145, 152, 155,
    156, 162, 165, 172, 174, 205, 212, 223, 225, 226,
    243, 244, 245, 246, 251, 252, 255, 261, 263, 265,
    266, 271, 274, 306, 311, 315, 325, 331, 332, 343,
    346, 351, 356, 364, 365, 371, 411, 412, 413, 423,
    431, 432, 445, 446, 452, 454, 455, 462, 464, 465,
    466, 503, 506, 516, 523, 526, 532, 546, 565, 606,
    612, 624, 627, 631, 632, 645, 654, 662, 664, 703,
    712, 723, 731, 732, 734, 743, 754,
};

// The 266 tone texts with offText at position 0.
QStringList toneCodeList(const QString &offText);
// The text at a position; empty outside 0..265.
QString toneCodeText(int position, const QString &offText);
// The position of a text (offText is 0), or -1 when the list has no such entry.
int toneCodePosition(const QString &text, const QString &offText);
