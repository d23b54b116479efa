#pragma once

#include "ChannelRecord.h"
#include "CodecResult.h"

#include <QString>

// The two-byte tone field of a channel record: the code byte, then the type
// byte. Receive and transmit fields differ in the type byte.

constexpr quint16 ToneOff = 0xFF00;

// CAL_ctc
// Code byte of the CTCSS tone with this whole-number part (63 -> 01 .. 254 -> 33); 0 if none.
int ctcssCodeByte(int wholeNumber);
// CAL_dcs
// Code byte of the DCS code whose octal digits read as decimal are given (17 -> 01 .. 754 -> 6B); 0 if none.
int dcsCodeByte(int code);

// writeRxcode, writeTxcode
// The tone field for a tone text of the active tone list (spaces around it
// are ignored; empty or offText is off, ToneOff). A text that is not in the
// list, such as another language's off word, is refused.
CodecResult<quint16> encodeRxTone(const QString &toneText, const QString &offText);
CodecResult<quint16> encodeTxTone(const QString &toneText, const QString &offText);

// sendCTC
// Decodes a tone field into toneField (RxTone or TxTone) of the record and
// its list position into RxCode or TxCode. Only the high digit of the type
// byte counts. An unknown type leaves the tone text as it is and stores
// position "0"; a position past the end of the list gives an empty text and "0".
void decodeTone(quint16 field, ChannelField toneField, ChannelRecord &record, const QString &offText);
