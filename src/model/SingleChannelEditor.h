#pragma once

#include "ChannelColumn.h"

#include <QStringList>
#include <array>

class ChannelEditor;
struct ValueTexts;

// The seven check boxes of the single-channel page.
enum class ChannelCheck { BusyLock, ScanAdd, TailElim, DtmfOn, ShowAlias, PttIdOn, Vox, Count };
constexpr int ChannelCheckCount = int(ChannelCheck::Count);

// A tone list position read from RxCode or TxCode. A code that is not a
// position of the tone list (a hand-edited channel file) shows entry 0 and is
// marked, and is never written back.
struct TonePosition {
    int position = 0;
    bool unreadable = false;
};

// What the single-channel page shows for one channel.
struct SingleChannelView {
    bool filled = false; // RxFreq non-empty: every control but the receive edit is enabled
    QString rxFreq;
    QString txFreq;
    QString alias;
    TonePosition rxTone;
    TonePosition txTone;
    int power = 1;     // 0 LowText, 1 HighText
    int bandwidth = 1; // 0 NarrowText, 1 WideText
    int voiceMode = 0; // 0 OffText, 1 CompText, 2 ScramblerText; -1 none of them: the list stays
    std::array<bool, ChannelCheckCount> checks{};
    bool voxEnabled = false; // never in single-head mode
};

// The rules of the single-channel page, on the channel CurrentCell names.
class SingleChannelEditor {
public:
    explicit SingleChannelEditor(ChannelEditor &editor);

    SingleChannelView view() const;
    // The view the page shows, after the write-backs that setting its
    // controls causes: an empty check-box field of a filled channel becomes
    // OnText, the list fields are rewritten from the positions shown.
    SingleChannelView refresh();
    // Before the spin box leaves the current channel: a complete channel gets
    // its frequencies normalised, any other is committed.
    void leaveChannel();

    // The page's lists and check boxes; they change only a filled channel
    // (TailElim and VOX: a channel whose TailElim is set).
    void setTone(ChannelColumn column, int position);
    void setPower(int position);
    void setBandwidth(int position);
    void setVoiceMode(int position);
    void setCheck(ChannelCheck check, bool on);

    static QStringList powerEntries(const ValueTexts &words);
    static QStringList bandwidthEntries(const ValueTexts &words);
    static QStringList voiceModeEntries(const ValueTexts &words);

private:
    void setListField(ChannelField f, const QStringList &entries, int position);

    ChannelEditor &m_editor;
};
