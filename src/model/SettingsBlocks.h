#pragma once

#include "CodecResult.h"
#include "ConfigChange.h"

#include <QByteArray>
#include <QString>

class RadioConfig;

// The settings blocks, laid out bit by bit in SettingsBlocks.cpp for both
// directions: options (0280), keys and DTMF system (0290), band limits
// (02C0, read only) and password (02D0).

// 16 bytes; byte 0 is the first channel in the selected band (NoChannelInBand when none).
QByteArray encodeOptionsBlock(const RadioConfig &config, int firstBandChannel);
// Appends the option fields in the radio's order. Values beyond a list's
// entries are passed on and leave the list unchanged. Fails unless the block is 16 bytes.
CodecStatus decodeOptionsBlock(const QByteArray &block, ConfigChanges &changes);

// 11 bytes: the radio takes no more of this block.
QByteArray encodeKeysDtmfBlock(const RadioConfig &config);
// Reads the 16 bytes of the block (the last five are not used).
CodecStatus decodeKeysDtmfBlock(const QByteArray &block, ConfigChanges &changes);

// Unprogrammed band limits ("FFF" for the first upper limit): a write is refused.
bool isBlankBandMemory(const QByteArray &block);
// The four band ranges ("400-470MHz") of a 16-byte block, to be selected or
// appended; none when band 1's receive range is blank, and no blank range.
CodecStatus decodeBandLimits(const QByteArray &block, ConfigChanges &changes);

// Six bytes, one password digit in the low digit of each; a password that is
// not six characters long gives the radio's default. Refused for a character
// that is not a hex digit.
CodecResult<QByteArray> encodePassword(const QString &password);
// The low digits of the first six bytes as hex digit characters, as they stand.
CodecResult<QString> decodePassword(const QByteArray &block);
