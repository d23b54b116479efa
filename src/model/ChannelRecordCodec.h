#pragma once

#include "ChannelRecord.h"
#include "CodecResult.h"
#include "ValueTexts.h"

#include <QChar>
#include <QString>
#include <QStringView>

// The 16-byte channel record as 32 hex digits: receive and transmit
// frequency, receive and transmit tone, two reserved bytes FF, flag digits
// A, B and C and the shift digit. The alias travels in its own record.

// The field's key as error messages name it ("RxTone").
QString channelFieldName(ChannelField f);

// Flag digit A: Power, Bandwidth, BusyLock ("F" when all three are empty).
QChar writecan(const ChannelRecord &record, const ValueTexts &words);
void sendcan(int digit, ChannelRecord &record, const ValueTexts &words);
// Flag digit B: TailElim, ShowAlias, VoiceMode.
QChar flagDigitB(const ChannelRecord &record, const ValueTexts &words);
void decodeFlagDigitB(int digit, ChannelRecord &record, const ValueTexts &words);
// Flag digit C: ScanAdd, Vox, DtmfOn, PttIdOn, a set bit meaning off.
QChar flagDigitC(const ChannelRecord &record, const ValueTexts &words);
void decodeFlagDigitC(int digit, ChannelRecord &record, const ValueTexts &words);
// Shift digit: "0" equal (or either frequency empty), "1" transmit above, "2" transmit below.
// The radio works it out again from the frequencies, so it is never read back.
QChar shiftDigit(const ChannelRecord &record);

// 32 "F" for an empty channel. Refuses, naming the field, a frequency that is
// not a committed frequency, a tone that is not in the active tone list and a
// value word that is not one of the active language's words for that field.
CodecResult<QString> encodeChannelRecord(const ChannelRecord &record, const ValueTexts &words);
// 32 hex digits back to the seventeen fields (Alias stays empty); byte 0 FF is an empty channel.
CodecResult<ChannelRecord> decodeChannelRecord(QStringView digits, const ValueTexts &words);
