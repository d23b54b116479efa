#pragma once

#include "CodecResult.h"

#include <QString>

// The four-byte frequency field of a channel record, most significant byte
// first: the frequency in kHz as six BCD digits (MHz digits and the first
// three decimals), then the part below 1 kHz in units of 62.5 Hz.

constexpr quint32 EmptyFrequency = 0xFFFFFFFF;

// WriteFre
// EmptyFrequency for an empty text; otherwise the text must be a committed
// frequency, "ddd.ddddd" ending in 00, 25, 50 or 75.
CodecResult<quint32> encodeFrequency(const QString &frequency);

// Empty text when the field's first byte is FF. The six BCD digits must be
// decimal; the last byte gives two or more decimals (02 gives "12").
CodecResult<QString> decodeFrequency(quint32 field);
