#pragma once

#include "model/ChannelRecord.h"
#include "model/Error.h"
#include "model/ValueTexts.h"

#include <QString>

class RadioConfig;
struct PackTexts;

// The eight value words of a pack. A pack whose words are missing or not all
// different cannot be used: channels written in it could not be told apart or
// would turn empty, which reads as a deleted channel.
// Fails (PackInvalid, naming the pack) on such a pack.
[[nodiscard]] Error packValueTexts(const PackTexts &pack, ValueTexts *words);

// Puts a pack's language into the configuration: the value words, the entries
// of the language-dependent settings lists (positions kept, a list's rule
// running where its shown text changes), and every channel word. Fails as
// packValueTexts does, changing nothing, when the pack's value words are unusable.
[[nodiscard]] Error applyLanguage(RadioConfig &config, const PackTexts &pack);

// Rewrites every enumerated channel word that is a word of one of the three
// languages, or of `previous`, into the matching word of `words`. Fields
// holding anything else (an empty field, a tone such as "67.0") stay.
void rewriteChannelWords(RadioConfig &config, const ValueTexts &previous, const ValueTexts &words);
// The same for one channel.
void translateChannelWords(ChannelRecord &record, const ValueTexts &previous, const ValueTexts &words);
