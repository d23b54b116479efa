#pragma once

#include "CodecResult.h"
#include "ConfigChange.h"
#include "MemoryImage.h"
#include "ValueTexts.h"

class RadioConfig;

// Turns a memory image read from the radio into configuration changes, in
// the order the radio is read: band ranges, channels with their aliases,
// power-on message, options, keys and DTMF system, call list, PTT ID codes,
// password, own ID and stun code. Fails, naming the block, on data that has
// no display form; nothing is decided by the caller's configuration but the
// value words, so the result can be worked out away from it.
CodecResult<ConfigChanges> decodeImage(const MemoryImage &image, const ValueTexts &words);

// Decodes the whole image first and applies it only when it decodes, so a
// bad image changes nothing.
CodecStatus applyImage(const MemoryImage &image, RadioConfig &config);
