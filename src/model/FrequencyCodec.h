#pragma once

#include "CodecResult.h"

#include <QString>
#include <QStringView>

// The four-byte frequency field of a channel record: the frequency in kHz as
// six BCD digits (MHz digits and the first three decimals), then the part
// below 1 kHz in units of 62.5 Hz.

// "FFFFFFFF" for an empty text; otherwise the text must be a committed
// frequency, "ddd.ddddd" ending in 00, 25, 50 or 75.
CodecResult<QString> WriteFre(const QString &frequency);

// Eight hex digits back to frequency text; empty text when the field starts with FF.
// The BCD digits must be decimal.
CodecResult<QString> decodeFrequency(QStringView field);
