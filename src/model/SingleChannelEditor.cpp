/*
 * Reads the channel that ChannelEditor's current cell names into a SingleChannelView for the
 * single-channel page, and writes the page's control changes back through RadioConfig. refresh
 * pushes the view back through the setters. Every setter refuses to write to an empty channel. The
 * list setters turn a position into a ValueTexts word of the active language.
 */
#include "SingleChannelEditor.h"

#include "ChannelEditor.h"
#include "RadioConfig.h"
#include "ToneCode.h"

namespace {

// Indexed by int(ChannelCheck), so its order must match that enum: view and setCheck both pair
// check i with checkFields[i].
constexpr ChannelField checkFields[ChannelCheckCount] = {BusyLock, ScanAdd, TailElim, DtmfOn, ShowAlias, PttIdOn, Vox};

// With 266 entries, "12" gives {12, false}, "300" or "x" gives {0, true}, and "" gives {0, false}.
TonePosition tonePosition(const QString &code, int entryCount)
{
    bool ok = false;
    const int position = code.toInt(&ok);
    if (ok && position >= 0 && position < entryCount)
        return {position, false};
    // An empty code belongs to a channel still being typed, not to a damaged one.
    return {0, !code.isEmpty()};
}

} // namespace

SingleChannelEditor::SingleChannelEditor(ChannelEditor &editor)
    : m_editor(editor)
{
}

SingleChannelView SingleChannelEditor::view() const
{
    const RadioConfig &config = m_editor.config();
    const ChannelRecord &r = config.channel(m_editor.currentCell().channel);
    const ValueTexts &w = config.valueTexts();
    SingleChannelView v;
    v.filled = !r.isEmpty();
    if (!v.filled) {
        // An empty channel shows ScanAdd and TailElim checked, and every other value at its
        // SingleChannelView default.
        v.checks[size_t(ChannelCheck::ScanAdd)] = true;
        v.checks[size_t(ChannelCheck::TailElim)] = true;
        return v;
    }
    const int toneCount = int(toneCodeList(w.OffText).size());
    v.rxFreq = r[RxFreq];
    v.txFreq = r[TxFreq];
    v.alias = r[Alias];
    v.rxTone = tonePosition(r[RxCode], toneCount);
    v.txTone = tonePosition(r[TxCode], toneCount);
    // Any power word other than HighText, including another language's, shows as position 0.
    v.power = r[Power] == w.HighText ? 1 : 0;
    v.bandwidth = r[Bandwidth] == w.WideText ? 1 : 0;
    v.voiceMode = int(voiceModeEntries(w).indexOf(r[VoiceMode]));
    for (int i = 0; i < ChannelCheckCount; ++i)
        v.checks[size_t(i)] = r[checkFields[i]] != w.OffText;
    v.voxEnabled = !config.isSingleHead();
    return v;
}

SingleChannelView SingleChannelEditor::refresh()
{
    const SingleChannelView v = view();
    if (!v.filled)
        return v;
    // TailElim comes before Vox in this loop, so TailElim is written first; the Vox write needs a
    // non-empty TailElim, so it then goes through.
    for (int i = 0; i < ChannelCheckCount; ++i)
        setCheck(ChannelCheck(i), v.checks[size_t(i)]);
    // A marked code is not written back, so the stored value stays as it was.
    if (!v.rxTone.unreadable)
        setTone(RxToneColumn, v.rxTone.position);
    if (!v.txTone.unreadable)
        setTone(TxToneColumn, v.txTone.position);
    setPower(v.power);
    setBandwidth(v.bandwidth);
    if (v.voiceMode >= 0)
        setVoiceMode(v.voiceMode);
    return v;
}

void SingleChannelEditor::leaveChannel()
{
    const int n = m_editor.currentCell().channel;
    // An empty RxTone counts as an incomplete channel, so the whole row is committed instead of
    // only the two frequency cells.
    if (m_editor.config().field(n, RxTone).isEmpty()) {
        m_editor.sendallcell();
        return;
    }
    m_editor.sendcell(RxFreqColumn, n);
    m_editor.sendcell(TxFreqColumn, n);
}

void SingleChannelEditor::setTone(ChannelColumn column, int position)
{
    const int n = m_editor.currentCell().channel;
    if (!m_editor.config().field(n, RxFreq).isEmpty())
        m_editor.setTone(n, column, position);
}

void SingleChannelEditor::setPower(int position)
{
    setListField(Power, powerEntries(m_editor.config().valueTexts()), position);
}

void SingleChannelEditor::setBandwidth(int position)
{
    setListField(Bandwidth, bandwidthEntries(m_editor.config().valueTexts()), position);
}

void SingleChannelEditor::setVoiceMode(int position)
{
    setListField(VoiceMode, voiceModeEntries(m_editor.config().valueTexts()), position);
}

void SingleChannelEditor::setListField(ChannelField f, const QStringList &entries, int position)
{
    RadioConfig &config = m_editor.config();
    const int n = m_editor.currentCell().channel;
    // Out-of-range positions, such as -1, are ignored; setPower(1), for example, stores HighText.
    if (position >= 0 && position < entries.size() && !config.field(n, RxFreq).isEmpty())
        config.setField(n, f, entries.at(position));
}

void SingleChannelEditor::setCheck(ChannelCheck check, bool on)
{
    RadioConfig &config = m_editor.config();
    const int n = m_editor.currentCell().channel;
    // TailElim and Vox are gated on the TailElim field itself instead of RxFreq.
    const bool byTailElim = check == ChannelCheck::TailElim || check == ChannelCheck::Vox;
    if (config.field(n, byTailElim ? TailElim : RxFreq).isEmpty())
        return;
    const ValueTexts &w = config.valueTexts();
    config.setField(n, checkFields[int(check)], on ? w.OnText : w.OffText);
}

QStringList SingleChannelEditor::powerEntries(const ValueTexts &w) { return {w.LowText, w.HighText}; }

QStringList SingleChannelEditor::bandwidthEntries(const ValueTexts &w) { return {w.NarrowText, w.WideText}; }

QStringList SingleChannelEditor::voiceModeEntries(const ValueTexts &w)
{
    return {w.OffText, w.CompText, w.ScramblerText};
}
