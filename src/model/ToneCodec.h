#pragma once

#include "ChannelRecord.h"
#include "CodecResult.h"

#include <QString>
#include <QStringView>

// The two-byte tone field of a channel record, as four hex digits: the code
// byte, then the type byte. Receive and transmit fields differ in the type byte.

// Code byte of the CTCSS tone with this whole-number part (63 -> "01" .. 254 -> "33"); empty if none.
QString CAL_ctc(int wholeNumber);
// Code byte of the DCS code whose octal digits read as decimal are given (17 -> "01" .. 754 -> "6B"); empty if none.
QString CAL_dcs(int code);

// The tone field for a tone text of the active tone list (spaces around it
// are ignored; empty or offText is off, "FF00"). A text that is not in the
// list, such as another language's off word, is refused.
CodecResult<QString> writeRxcode(const QString &toneText, const QString &offText);
CodecResult<QString> writeTxcode(const QString &toneText, const QString &offText);

// Decodes a tone field into toneField (RxTone or TxTone) of the record and
// its list position into RxCode or TxCode. Only the high digit of the type
// byte counts. An unknown type leaves the tone text as it is and stores
// position "0"; a position past the end of the list gives an empty text and "0".
CodecStatus sendCTC(ChannelRecord &record, ChannelField toneField, QStringView field, const QString &offText);
