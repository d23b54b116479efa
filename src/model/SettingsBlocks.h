#pragma once

#include "CodecResult.h"
#include "ConfigChange.h"

#include <QString>
#include <QStringView>

class RadioConfig;

// The options block (0280) and the keys and DTMF system block (0290),
// laid out digit by digit in SettingsBlocks.cpp for both directions.

// 32 digits; firstBandChannel fills digits 1-2.
QString encodeOptionsBlock(const RadioConfig &config, const QString &firstBandChannel);
// Appends the option fields in digit order. Values beyond a list's entries leave it unchanged.
CodecStatus decodeOptionsBlock(QStringView digits, ConfigChanges &changes);

// 22 digits: the radio takes 11 bytes of this block.
QString encodeKeysDtmfBlock(const RadioConfig &config);
// Reads the 32 digits of the block (the last ten are not used).
CodecStatus decodeKeysDtmfBlock(QStringView digits, ConfigChanges &changes);
