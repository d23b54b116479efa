#pragma once

#include "CodecResult.h"

#include <QByteArray>
#include <QString>

// A DTMF code as the radio stores it: an eight-byte field holding up to 15
// DTMF digits, one per hex digit from the high digit of byte 0 on, "F"
// padding, and the number of digits in the low digit of byte 7.

constexpr int DtmfCodeMaxLength = 15;
constexpr int DtmfFieldLength = 8;

// DTMFToHex
// The code's digits ("0".."9", "A".."D", "*", "#"; "a".."d" taken as capitals)
// as their field; refused when longer than 15 digits or not DTMF.
CodecResult<QByteArray> encodeDtmfField(const QString &code);
// HexToDTMF
// The digits the count names; every digit value has a DTMF digit. Fails
// unless the field is eight bytes.
CodecResult<QString> decodeDtmfField(const QByteArray &field);
