/*
 * Installs a language pack's value words and carries the configuration over to them.
 * packValueTexts checks the pack's eight words, and applyLanguage stores them, rebuilds every list
 * whose entries come from the pack, then rewrites the channel words. An old word is recognised if
 * it is a word of one of the three built-in languages or of the words held before the switch, so
 * applyLanguage captures those before storing the new ones.
 */
#include "LanguageApply.h"

#include "model/ChannelWords.h"
#include "model/PackText.h"
#include "model/RadioConfig.h"

#include <array>
#include <utility>

namespace {

struct PackWord {
    ValueWord member;
    int number;
};

// Pairs each ValueTexts member with the pack text number it is read from; both checks in
// packValueTexts walk this table.
constexpr PackWord packWords[] = {
    {&ValueTexts::OffText, PackText::OffText},       {&ValueTexts::OnText, PackText::OnText},
    {&ValueTexts::HighText, PackText::HighText},     {&ValueTexts::LowText, PackText::LowText},
    {&ValueTexts::WideText, PackText::WideText},     {&ValueTexts::NarrowText, PackText::NarrowText},
    {&ValueTexts::CompText, PackText::CompText},     {&ValueTexts::ScramblerText, PackText::ScramblerText},
};

// The words channel files and radios carry in each language; a language
// switch recognises exactly these (and the words held before the switch).
const std::array<ValueTexts, 3> &knownLanguages()
{
    // Built once on first use and shared by every later lookup.
    static const std::array<ValueTexts, 3> languages{{
        ValueTexts::simplifiedChinese(),
        {QStringLiteral("OFF"), QStringLiteral("ON"), QStringLiteral("High"), QStringLiteral("Low"),
         QStringLiteral("Wide"), QStringLiteral("Narrow"), QStringLiteral("Comp"), QStringLiteral("scrambler")},
        {QStringLiteral("關閉"), QStringLiteral("開啟"), QStringLiteral("高功率"), QStringLiteral("低功率"),
         QStringLiteral("寬帶"), QStringLiteral("窄帶"), QStringLiteral("壓擴"), QStringLiteral("擾頻")},
    }};
    return languages;
}

// Tone fields hold a tone or the off word.
constexpr FieldWords toneWords[] = {
    {RxTone, {&ValueTexts::OffText, nullptr, nullptr}},
    {TxTone, {&ValueTexts::OffText, nullptr, nullptr}},
};

bool isWord(const QString &text, ValueWord word, const ValueTexts &previous)
{
    // An empty previous word is skipped, so an empty field is never taken for that word and turned
    // into a new one.
    if (!(previous.*word).isEmpty() && text == previous.*word)
        return true;
    for (const ValueTexts &language : knownLanguages()) {
        if (text == language.*word)
            return true;
    }
    return false;
}

QString translated(const QString &text, const FieldWords &rule, const ValueTexts &previous, const ValueTexts &words)
{
    // Words are tried in the rule's order and the first match wins; null slots are skipped, and a
    // text matching none comes back unchanged.
    for (ValueWord word : rule.words) {
        if (word && isWord(text, word, previous))
            return words.*word;
    }
    return text;
}

// Every list whose entries follow the language gets them anew from the pack.
void rebuildLists(RadioConfig &config, const PackTexts &pack)
{
    for (const SettingsField &field : settingsFields()) {
        if (field.languageEntries.empty())
            continue;
        QStringList entries;
        // Each entry is its fixed prefix followed by the pack's text; setListEntries keeps the
        // list's position and reruns its rule only when the shown text changes.
        for (const LanguageEntry &entry : field.languageEntries)
            entries << entry.fixed + pack.text(entry.packText);
        config.setListEntries(ListId(field.id), entries);
    }
}

} // namespace

Error packValueTexts(const PackTexts &pack, ValueTexts *words)
{
    const auto invalid = [&pack](const QString &why) { return Error(ErrorCode::PackInvalid, pack.name, why); };
    ValueTexts found;
    for (const PackWord &w : packWords) {
        found.*w.member = pack.text(w.number);
        if ((found.*w.member).isEmpty())
            return invalid(QStringLiteral("language pack '%1' lacks the value word %2").arg(pack.name).arg(w.number));
    }
    for (const PackWord &a : packWords) {
        for (const PackWord &b : packWords) {
            // Requiring a.number < b.number checks each pair once and never compares a word with
            // itself.
            if (a.number < b.number && found.*a.member == found.*b.member)
                return invalid(QStringLiteral("language pack '%1' gives texts %2 and %3 the same word")
                                   .arg(pack.name).arg(a.number).arg(b.number));
        }
    }
    *words = found;
    return {};
}

Error applyLanguage(RadioConfig &config, const PackTexts &pack)
{
    ValueTexts words;
    if (const Error error = packValueTexts(pack, &words); error.failed())
        return error;
    // Captured before setValueTexts overwrites it, so channel words of the old language can still
    // be recognised.
    const ValueTexts previous = config.valueTexts();
    config.setValueTexts(words);
    rebuildLists(config, pack);
    rewriteChannelWords(config, previous, words);
    return {};
}

void rewriteChannelWords(RadioConfig &config, const ValueTexts &previous, const ValueTexts &words)
{
    for (int n = 1; n <= ChannelCount; ++n) {
        ChannelRecord record = config.channel(n);
        translateChannelWords(record, previous, words);
        // setChannel emits only for records that actually changed.
        config.setChannel(n, record);
    }
}

void translateChannelWords(ChannelRecord &record, const ValueTexts &previous, const ValueTexts &words)
{
    // Tone fields translate only the off word, so a tone such as "67.0" passes through.
    for (const FieldWords &rule : toneWords)
        record[rule.field] = translated(record[rule.field], rule, previous, words);
    for (const FieldWords &rule : EnumeratedFieldWords)
        record[rule.field] = translated(record[rule.field], rule, previous, words);
}
