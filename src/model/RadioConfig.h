#pragma once

#include "BandRange.h"
#include "ChannelRecord.h"
#include "CommMode.h"
#include "SettingsFields.h"
#include "ValueTexts.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <optional>

struct ListField {
    QStringList entries;
    int position = -1;
    bool enabled = true;

    QString shownText() const { return position >= 0 && position < entries.size() ? entries.at(position) : QString(); }
};

struct SwitchField {
    bool on = false;
    bool enabled = true;
};

struct TextField {
    QString text;
    bool enabled = true;
};

struct ConfigSnapshot;

// The whole editable configuration of the radio in display form: the channel
// table and the settings groups. Every change goes through the setters below,
// which run the cross-field rules exactly as a click on the control would:
// a switch's rule on every set, a list's rule only when its shown text changes.
class RadioConfig : public QObject {
    Q_OBJECT
public:
    explicit RadioConfig(QObject *parent = nullptr);

    // Value words of the active language.
    const ValueTexts &valueTexts() const { return m_words; }
    void setValueTexts(const ValueTexts &words);

    // Lists
    const ListField &list(ListId id) const { return m_lists[size_t(id)]; }
    int position(ListId id) const { return list(id).position; }
    void setList(ListId id, int position);
    // Replace the entries and keep the position; the rule runs when the shown text changes.
    void setListEntries(ListId id, const QStringList &entries);
    // Band lists: select the first entry equal to text, or append it and select it.
    void selectOrAppend(ListId id, const QString &text);

    // Switches
    bool isOn(SwitchId id) const { return m_switches[size_t(id)].on; }
    const SwitchField &switchField(SwitchId id) const { return m_switches[size_t(id)]; }
    void setSwitch(SwitchId id, bool on);

    // Spin values, held within the field's bounds.
    int number(NumberId id) const { return m_numbers[size_t(id)]; }
    void setNumber(NumberId id, int value);

    // Edits and call-list cells.
    const TextField &textField(TextId id) const { return m_texts[size_t(id)]; }
    QString text(TextId id) const { return m_texts[size_t(id)].text; }
    void setText(TextId id, const QString &text);

    // Channels, numbered 1..199.
    const ChannelRecord &channel(int n) const { return m_channels[size_t(n - 1)]; }
    // Channels with a receive frequency.
    int channelsInUse() const;
    QString field(int n, ChannelField f) const { return channel(n)[f]; }
    void setField(int n, ChannelField f, const QString &text);
    void setChannel(int n, const ChannelRecord &record);
    void clearChannel(int n);
    void clearChannels();
    void swapChannels(int a, int b);
    // Fills every field but RxFreq with the New-channel defaults (TxFreq := RxFreq).
    void applyNewChannelDefaults(int n);

    // Communication mode: 12 single-head, 13 dual-head. Single-head turns every
    // channel's VOX that is on to off; dual-head changes no channel.
    int commMode() const { return m_commMode; }
    void setCommMode(int mode);
    bool isSingleHead() const { return m_commMode == CommModeSingleHead; }

    // "ORT-Kestra", or "ORT-Kestra    [" + band 1 receive range + "]" once a band list changed.
    QString caption() const { return m_caption; }
    // Sets the caption to the band 1 form now, as after loading a channel file.
    void refreshCaption() { updateCaption(); }

    // The receive range that limits channel frequencies: band 1 or band 2 by `Band`.
    std::optional<BandRange> channelBand() const;
    // The band 1 receive range, which auto-add always uses.
    std::optional<BandRange> band1() const;

    // New: every settings field to its New value (rules running), every channel emptied.
    void resetToNew();

    // The whole configuration as it stands, and back, for undo. restore()
    // puts every field, enabled states included, exactly as the snapshot
    // holds it and runs no rule; each field that changes is signalled. The
    // value words stay the active language's, and so do the entries of the
    // lists a language rebuilds. A single-head cable keeps every VOX off.
    ConfigSnapshot snapshot() const;
    void restore(const ConfigSnapshot &snapshot);

signals:
    void listChanged(ListId id);
    void switchChanged(SwitchId id);
    void numberChanged(NumberId id);
    void textChanged(TextId id);
    void channelChanged(int n);
    void valueTextsChanged();
    void commModeChanged(int mode);
    void captionChanged(const QString &caption);

private:
    void runListRule(ListId id);
    void runSwitchRule(SwitchId id);
    void setListEnabled(ListId id, bool enabled);
    void setTextEnabled(TextId id, bool enabled);
    void updateCaption();
    void turnVoxOffForSingleHead();

    ValueTexts m_words;
    std::array<ListField, countOf<ListId>()> m_lists;
    std::array<SwitchField, countOf<SwitchId>()> m_switches;
    std::array<int, countOf<NumberId>()> m_numbers{};
    std::array<TextField, countOf<TextId>()> m_texts;
    std::array<ChannelRecord, ChannelCount> m_channels;
    int m_commMode = CommModeDualHead;
    QString m_caption;
};
