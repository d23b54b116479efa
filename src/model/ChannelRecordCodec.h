#pragma once

#include "ChannelRecord.h"
#include "CodecResult.h"
#include "ValueTexts.h"

#include <QByteArray>
#include <QString>

// The 16-byte channel record: receive and transmit frequency, receive and
// transmit tone, two reserved bytes FF, then flag digits A, B and C and the
// shift digit. The alias travels in its own record.

constexpr int ChannelRecordLength = 16;

// The field's key as error messages name it ("RxTone").
QString channelFieldName(ChannelField f);
// A record's error as its channel reports it: "Channel 003, RxTone".
Error inChannel(const Error &error, const QString &channel);

// 16 bytes FF for an empty channel. Refuses, naming the field, a frequency
// that is not a committed frequency, a tone that is not in the active tone
// list and a value word that is not one of the active language's words for that field.
CodecResult<QByteArray> encodeChannelRecord(const ChannelRecord &record, const ValueTexts &words);
// The seventeen fields of a 16-byte record (Alias stays empty); a first byte FF is an empty channel.
CodecResult<ChannelRecord> decodeChannelRecord(const QByteArray &bytes, const ValueTexts &words);
