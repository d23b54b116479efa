/*
 * Holds the whole editable configuration: settings lists, switches, numbers, texts, channel
 * records and the current value words, with a change signal for each item altered. Most setters
 * return early when nothing changes. Some lists and switches carry rules that enable, disable or
 * force other fields: setList and setListEntries run a list's rule when its shown text changes,
 * and setSwitch runs its switch's rule on every call. snapshot and restore copy the state
 * wholesale, putting enabled states back directly instead of rerunning the rules.
 */
#include "RadioConfig.h"

#include "ConfigSnapshot.h"

#include <algorithm>

namespace {

const QString ProductName = QStringLiteral("ORT-Kestra");

} // namespace

RadioConfig::RadioConfig(QObject *parent)
    : QObject(parent)
    , m_caption(ProductName)
{
    for (int i = 0; i < countOf<ListId>(); ++i) {
        const SettingsField &def = listSpec(ListId(i));
        m_lists[size_t(i)].entries = def.entries;
        m_lists[size_t(i)].position = def.startUp;
    }
    for (int i = 0; i < countOf<SwitchId>(); ++i)
        m_switches[size_t(i)].on = switchSpec(SwitchId(i)).startUp != 0;
    for (int i = 0; i < countOf<NumberId>(); ++i)
        m_numbers[size_t(i)] = numberSpec(NumberId(i)).startUp;
    for (int i = 0; i < countOf<TextId>(); ++i)
        m_texts[size_t(i)].text = textSpec(TextId(i)).startUpText;

    // Start-up enabled states follow from the start-up values by the rules.
    runListRule(ListId::VFOMR);
    runListRule(ListId::PttId);
    // These switches have rules; running them sets the enabled states of Band, Password, StunCode
    // and StunType.
    for (SwitchId id : {SwitchId::ExpFreq, SwitchId::mimaEnabl, SwitchId::Stun})
        runSwitchRule(id);
}

void RadioConfig::setValueTexts(const ValueTexts &words)
{
    if (words == m_words)
        return;
    m_words = words;
    emit valueTextsChanged();
}

void RadioConfig::setList(ListId id, int position)
{
    ListField &l = m_lists[size_t(id)];
    // Out-of-range positions are ignored, and the rule runs only when the shown text differs, so
    // moving between two entries with the same text changes nothing else.
    if (position < 0 || position >= l.entries.size() || position == l.position)
        return;
    const QString before = l.shownText();
    l.position = position;
    emit listChanged(id);
    if (l.shownText() != before)
        runListRule(id);
}

void RadioConfig::setListEntries(ListId id, const QStringList &entries)
{
    ListField &l = m_lists[size_t(id)];
    if (l.entries == entries)
        return;
    const QString before = l.shownText();
    // The position is kept; with new entries, as after a language switch, the same position may
    // show a new text, which reruns the rule.
    l.entries = entries;
    emit listChanged(id);
    if (l.shownText() != before)
        runListRule(id);
}

void RadioConfig::selectOrAppend(ListId id, const QString &text)
{
    ListField &l = m_lists[size_t(id)];
    int at = l.entries.indexOf(text);
    // An unknown text is appended and announced before setList selects it; if the text is already
    // selected, setList returns early and nothing further is emitted.
    if (at < 0) {
        l.entries.append(text);
        at = l.entries.size() - 1;
        emit listChanged(id);
    }
    setList(id, at);
}

void RadioConfig::setSwitch(SwitchId id, bool on)
{
    SwitchField &s = m_switches[size_t(id)];
    const bool changed = s.on != on;
    s.on = on;
    if (changed)
        emit switchChanged(id);
    // The rule runs even when the value did not change, so calling setSwitch reasserts the
    // dependent enabled states.
    runSwitchRule(id);
}

void RadioConfig::setNumber(NumberId id, int value)
{
    const SettingsField &def = numberSpec(id);
    // Out-of-range values are clamped rather than refused: with a range of 0..9, 12 is stored as
    // 9.
    value = std::clamp(value, def.minimum, def.maximum);
    if (m_numbers[size_t(id)] == value)
        return;
    m_numbers[size_t(id)] = value;
    emit numberChanged(id);
}

void RadioConfig::setText(TextId id, const QString &text)
{
    if (m_texts[size_t(id)].text == text)
        return;
    m_texts[size_t(id)].text = text;
    emit textChanged(id);
}

void RadioConfig::setField(int n, ChannelField f, const QString &text)
{
    // n counts from 1; channel 1 is element 0.
    QString &cell = m_channels[size_t(n - 1)][f];
    if (cell == text)
        return;
    cell = text;
    emit channelChanged(n);
}

void RadioConfig::setChannel(int n, const ChannelRecord &record)
{
    if (m_channels[size_t(n - 1)] == record)
        return;
    m_channels[size_t(n - 1)] = record;
    emit channelChanged(n);
}

void RadioConfig::clearChannel(int n) { setChannel(n, ChannelRecord{}); }

void RadioConfig::clearChannels()
{
    for (int n = 1; n <= ChannelCount; ++n)
        clearChannel(n);
}

void RadioConfig::swapChannels(int a, int b)
{
    if (a == b)
        return;
    // Both rows are announced even when their records are equal.
    std::swap(m_channels[size_t(a - 1)], m_channels[size_t(b - 1)]);
    emit channelChanged(a);
    emit channelChanged(b);
}

void RadioConfig::applyNewChannelDefaults(int n)
{
    ChannelRecord r = channel(n);
    const ValueTexts &w = m_words;
    // The transmit frequency copies the receive frequency; the other words come from the current
    // value words, so a new channel reads in the present language.
    r[TxFreq] = r[RxFreq];
    r[RxTone] = w.OffText;
    r[TxTone] = w.OffText;
    r[Power] = w.HighText;
    r[Bandwidth] = w.WideText;
    r[ScanAdd] = w.OnText;
    r[DtmfOn] = w.OffText;
    r[PttIdOn] = w.OffText;
    r[Alias].clear();
    r[TailElim] = w.OnText;
    r[Vox] = w.OffText;
    r[BusyLock] = w.OffText;
    r[RxCode] = QStringLiteral("0");
    r[TxCode] = QStringLiteral("0");
    r[VoiceMode] = w.OffText;
    r[ShowAlias] = w.OffText;
    setChannel(n, r);
}

void RadioConfig::setCommMode(int mode)
{
    m_commMode = mode;
    // Vox is turned off before commModeChanged is emitted, so listeners see the channels already
    // adjusted; the signal fires even when the mode is unchanged.
    turnVoxOffForSingleHead();
    emit commModeChanged(mode);
}

void RadioConfig::turnVoxOffForSingleHead()
{
    if (!isSingleHead())
        return;
    for (int n = 1; n <= ChannelCount; ++n) {
        const QString &vox = channel(n)[Vox];
        // Only fields holding the current on word change; other Vox texts stay.
        if (!vox.isEmpty() && vox == m_words.OnText)
            setField(n, Vox, m_words.OffText);
    }
}

std::optional<BandRange> RadioConfig::channelBand() const
{
    // Band position 1 picks the BAND_Rx range and any other position the BAND_Rx1 range; with
    // ExpFreq off, the switch rule forces position 1.
    return BandRange::parse(list(position(ListId::Band) == 1 ? ListId::BAND_Rx : ListId::BAND_Rx1).shownText());
}

std::optional<BandRange> RadioConfig::band1() const { return BandRange::parse(list(ListId::BAND_Rx).shownText()); }

void RadioConfig::resetToNew()
{
    for (const SettingsField &f : settingsFields()) {
        // Fields marked KeepOnNew survive New; the others go through the setters, so rules run and
        // signals fire as for a user edit.
        if (f.newValue == KeepOnNew)
            continue;
        switch (f.kind) {
        case FieldKind::List:
        case FieldKind::Band:
            setList(ListId(f.id), f.newValue);
            break;
        case FieldKind::Switch:
            setSwitch(SwitchId(f.id), f.newValue != 0);
            break;
        case FieldKind::Number:
            setNumber(NumberId(f.id), f.newValue);
            break;
        case FieldKind::Text:
            setText(TextId(f.id), f.newText);
            break;
        }
    }
    clearChannels();
}

ConfigSnapshot RadioConfig::snapshot() const
{
    ConfigSnapshot s;
    s.words = m_words;
    s.settings = {m_lists, m_switches, m_numbers, m_texts};
    s.channels = m_channels;
    return s;
}

void RadioConfig::restore(const ConfigSnapshot &snapshot)
{
    const SettingsState &settings = snapshot.settings;
    const QString band1Before = list(ListId::BAND_Rx).shownText();
    for (int i = 0; i < countOf<ListId>(); ++i) {
        ListField wanted = settings.lists[size_t(i)];
        ListField &l = m_lists[size_t(i)];
        // Non-band lists keep their present entries, which follow the current language, and take
        // only position and enabled state from the snapshot; band lists take their entries too.
        if (listSpec(ListId(i)).kind != FieldKind::Band)
            wanted.entries = l.entries;
        if (wanted.entries == l.entries && wanted.position == l.position && wanted.enabled == l.enabled)
            continue;
        // Assigned directly without rerunning rules, because the snapshot already holds the
        // enabled states those rules produced.
        l = wanted;
        emit listChanged(ListId(i));
    }
    for (int i = 0; i < countOf<SwitchId>(); ++i) {
        SwitchField &s = m_switches[size_t(i)];
        const SwitchField &wanted = settings.switches[size_t(i)];
        if (s.on == wanted.on && s.enabled == wanted.enabled)
            continue;
        s = wanted;
        emit switchChanged(SwitchId(i));
    }
    for (int i = 0; i < countOf<NumberId>(); ++i) {
        if (m_numbers[size_t(i)] == settings.numbers[size_t(i)])
            continue;
        m_numbers[size_t(i)] = settings.numbers[size_t(i)];
        emit numberChanged(NumberId(i));
    }
    for (int i = 0; i < countOf<TextId>(); ++i) {
        TextField &t = m_texts[size_t(i)];
        const TextField &wanted = settings.texts[size_t(i)];
        if (t.text == wanted.text && t.enabled == wanted.enabled)
            continue;
        t = wanted;
        emit textChanged(TextId(i));
    }
    for (int n = 1; n <= ChannelCount; ++n)
        setChannel(n, snapshot.channels[size_t(n - 1)]);
    // The snapshot may hold Vox on from a dual-head mode, so the single-head rule is applied
    // afterwards.
    turnVoxOffForSingleHead();
    // Direct assignment bypasses runListRule, so the caption is refreshed here when the first
    // band's text has changed.
    if (list(ListId::BAND_Rx).shownText() != band1Before)
        updateCaption();
}

void RadioConfig::runListRule(ListId id)
{
    switch (id) {
    case ListId::VFOMR:
    case ListId::MRfreqMRCH:
        // VFOMR position 1 forces MRfreqMRCH to 1 and disables it; the nested setList may rerun
        // this rule, which then finds position 1 already set and stops. Only a change of VFOMR
        // itself enables it again.
        if (position(ListId::VFOMR) == 1) {
            setList(ListId::MRfreqMRCH, 1);
            setListEnabled(ListId::MRfreqMRCH, false);
        } else if (id == ListId::VFOMR) {
            setListEnabled(ListId::MRfreqMRCH, true);
        }
        break;
    case ListId::PttId: {
        const int p = position(ListId::PttId);
        // Position 0 enables only BOT, 1 only EOT and 2 both; any other position disables both.
        setTextEnabled(TextId::BOT, p == 0 || p == 2);
        setTextEnabled(TextId::EOT, p == 1 || p == 2);
        break;
    }
    case ListId::BAND_Rx:
    case ListId::BAND_Rx1:
    case ListId::BAND_Tx1:
    case ListId::Monitor:
        updateCaption();
        break;
    default:
        break;
    }
}

void RadioConfig::runSwitchRule(SwitchId id)
{
    const bool on = isOn(id);
    switch (id) {
    case SwitchId::ExpFreq:
        setListEnabled(ListId::Band, on);
        // Turning ExpFreq off forces Band back to position 1, the BAND_Rx range that channelBand
        // then uses.
        if (!on)
            setList(ListId::Band, 1);
        break;
    case SwitchId::mimaEnabl:
        setTextEnabled(TextId::Password, on);
        break;
    case SwitchId::Stun:
        setTextEnabled(TextId::StunCode, on);
        setListEnabled(ListId::StunType, on);
        break;
    default:
        break;
    }
}

void RadioConfig::setListEnabled(ListId id, bool enabled)
{
    ListField &l = m_lists[size_t(id)];
    if (l.enabled == enabled)
        return;
    l.enabled = enabled;
    emit listChanged(id);
}

void RadioConfig::setTextEnabled(TextId id, bool enabled)
{
    TextField &t = m_texts[size_t(id)];
    if (t.enabled == enabled)
        return;
    t.enabled = enabled;
    emit textChanged(id);
}

void RadioConfig::updateCaption()
{
    // Only the first band's shown text appears in the caption, in brackets after the product name.
    const QString caption = ProductName + QStringLiteral("    [") + list(ListId::BAND_Rx).shownText() + QLatin1Char(']');
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged(caption);
}

int RadioConfig::channelsInUse() const
{
    int count = 0;
    for (int n = 1; n <= ChannelCount; ++n)
        count += channel(n).isEmpty() ? 0 : 1;
    return count;
}
