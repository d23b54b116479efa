#pragma once

#include "CodecResult.h"

#include <QString>
#include <QStringView>

// DTMF digit strings, one hex digit per DTMF digit. A stored code is a
// 16-digit field: up to 15 code digits, "F" padding, then the digit count.

constexpr int DtmfCodeMaxLength = 15;

// The first `count` nibbles of `digits` as DTMF digits ("0".."9", "A".."D", "*", "#").
CodecResult<QString> HexToDTMF(QStringView digits, int count);
// The first `count` characters of `text`, one nibble each; lower-case "a".."d"
// are taken as capitals. Any other character is refused.
CodecResult<QString> DTMFToHex(const QString &text, int count);

// A code as its 16-digit field; refused when longer than 15 digits or not DTMF.
CodecResult<QString> dtmfField(const QString &code);
// 16 digits back to the code: the count digit says how many digits to take.
CodecResult<QString> decodeDtmfField(QStringView field);
