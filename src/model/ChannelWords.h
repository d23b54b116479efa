#pragma once

#include "ChannelRecord.h"
#include "ValueTexts.h"

#include <array>

// One of the eight value words, independent of the language.
using ValueWord = QString ValueTexts::*;

// The value words an enumerated channel field may hold, in the order a
// language switch tries them: the off word first, narrow before wide, high
// before low. Unused slots are null.
struct FieldWords {
    ChannelField field;
    std::array<ValueWord, 3> words;
};

inline constexpr std::array<FieldWords, 10> EnumeratedFieldWords = {{
    {Power, {&ValueTexts::HighText, &ValueTexts::LowText, nullptr}},
    {Bandwidth, {&ValueTexts::NarrowText, &ValueTexts::WideText, nullptr}},
    {ScanAdd, {&ValueTexts::OffText, &ValueTexts::OnText, nullptr}},
    {DtmfOn, {&ValueTexts::OffText, &ValueTexts::OnText, nullptr}},
    {PttIdOn, {&ValueTexts::OffText, &ValueTexts::OnText, nullptr}},
    {TailElim, {&ValueTexts::OffText, &ValueTexts::OnText, nullptr}},
    {Vox, {&ValueTexts::OffText, &ValueTexts::OnText, nullptr}},
    {BusyLock, {&ValueTexts::OffText, &ValueTexts::OnText, nullptr}},
    {ShowAlias, {&ValueTexts::OffText, &ValueTexts::OnText, nullptr}},
    {VoiceMode, {&ValueTexts::OffText, &ValueTexts::CompText, &ValueTexts::ScramblerText}},
}};
