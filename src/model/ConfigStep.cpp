/*
 * Records one undo step as the settings before and after it, together with only the channels that
 * differ. apply writes either side back onto a RadioConfig. soleChange finds a step that alters
 * exactly one text, number or channel field, so that absorb can merge a run of such steps on the
 * same target into one.
 */
#include "ConfigStep.h"

#include "LanguageApply.h"

ConfigStep::ConfigStep(const ConfigSnapshot &before, const ConfigSnapshot &after)
    : m_words(after.words)
    , m_before(before.settings)
    , m_after(after.settings)
{
    // Channel n sits at index n - 1; unchanged channels are not stored.
    for (int n = 1; n <= ChannelCount; ++n) {
        const ChannelRecord &was = before.channels[size_t(n - 1)];
        const ChannelRecord &is = after.channels[size_t(n - 1)];
        if (was != is)
            m_channels.push_back({n, was, is});
    }
}

bool ConfigStep::isEmpty() const { return m_channels.empty() && sameSettings(m_before, m_after); }

void ConfigStep::apply(RadioConfig &config, bool after) const
{
    // Starting from the present snapshot keeps the channels this step never touched as they are
    // now. The settings are replaced as a whole.
    ConfigSnapshot target = config.snapshot();
    target.settings = after ? m_after : m_before;
    for (const ChannelChange &c : m_channels) {
        ChannelRecord &record = target.channels[size_t(c.channel - 1)];
        record = after ? c.after : c.before;
        // The language was switched since: the channels put back speak it too.
        if (m_words != target.words)
            translateChannelWords(record, m_words, target.words);
    }
    config.restore(target);
}

std::optional<ConfigStep::SoleChange> ConfigStep::soleChange() const
{
    // A single changed channel is a sole change only if the settings are unchanged and exactly one
    // of its seventeen fields differs. A second differing field returns nullopt.
    if (m_channels.size() == 1) {
        if (!sameSettings(m_before, m_after))
            return std::nullopt;
        const ChannelChange &c = m_channels.front();
        std::optional<SoleChange> found;
        for (int f = 0; f < ChannelFieldCount; ++f) {
            if (c.before[ChannelField(f)] == c.after[ChannelField(f)])
                continue;
            if (found)
                return std::nullopt;
            found = SoleChange{SoleChange::ChannelText, c.channel, ChannelField(f), c.after[ChannelField(f)]};
        }
        return found;
    }
    if (!m_channels.empty())
        return std::nullopt;
    // The settings hold the one change when putting it back makes them the same.
    for (int i = 0; i < countOf<TextId>(); ++i) {
        if (m_before.texts[size_t(i)].text == m_after.texts[size_t(i)].text)
            continue;
        // Undoing only this text must give m_before again; otherwise some other setting changed as
        // well.
        SettingsState back = m_after;
        back.texts[size_t(i)].text = m_before.texts[size_t(i)].text;
        if (!sameSettings(back, m_before))
            return std::nullopt;
        return SoleChange{SoleChange::Text, i, RxFreq, m_after.texts[size_t(i)].text};
    }
    for (int i = 0; i < countOf<NumberId>(); ++i) {
        if (m_before.numbers[size_t(i)] == m_after.numbers[size_t(i)])
            continue;
        SettingsState back = m_after;
        back.numbers[size_t(i)] = m_before.numbers[size_t(i)];
        if (!sameSettings(back, m_before))
            return std::nullopt;
        // For a number, the field and text are not used: absorb skips its text test for numbers.
        return SoleChange{SoleChange::Number, i, RxFreq, {}};
    }
    return std::nullopt;
}

bool ConfigStep::absorb(const ConfigStep &next)
{
    // Steps written in different languages are never merged.
    if (next.m_words != m_words)
        return false;
    const auto mine = soleChange();
    const auto theirs = next.soleChange();
    if (!mine || !theirs || !mine->sameTarget(*theirs))
        return false;
    // Texts merge only while one extends the other: "14" followed by "146" merges, but "14"
    // followed by "15" does not.
    if (mine->kind != SoleChange::Number && !theirs->after.startsWith(mine->after)
        && !mine->after.startsWith(theirs->after))
        return false;
    // This step keeps its own before and takes the next step's after, so a single undo goes back
    // past both steps.
    m_after = next.m_after;
    if (!m_channels.empty())
        m_channels.front().after = next.m_channels.front().after;
    // Edits that end where they began leave no channel change, so isEmpty can then report the step
    // as empty.
    if (!m_channels.empty() && m_channels.front().before == m_channels.front().after)
        m_channels.clear();
    return true;
}
