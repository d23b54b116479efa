#pragma once

#include "model/SingleChannelEditor.h"
#include "ui/PackCaptions.h"

#include <QWidget>
#include <array>

class ChannelEditor;
struct PackTexts;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class RadioConfig;

// The single-channel page: every field of one channel, the hidden ones
// included, on the channel CurrentCell names. It holds no data: each control
// mirrors the channel table and writes straight back into it.
class SingleChannelPage : public QWidget {
    Q_OBJECT
public:
    SingleChannelPage(RadioConfig &config, ChannelEditor &editor, QWidget *parent = nullptr);

    // Sets the channel number spin box (1..199).
    void setChannel(int channel);

    // Captions from the language pack; the lists follow the value words by themselves.
    void applyTexts(const PackTexts &pack);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void channelNumberChanged(int channel);
    // The page refresh: the controls from the current channel, with the write-backs they cause.
    void refresh();
    // The controls follow the channel without writing anything; an edit being
    // typed into keeps its text unless `allEdits`.
    void display(const SingleChannelView &view, bool allEdits);
    void fillLists();
    bool frequencyEditEvent(QLineEdit *edit, QEvent *event);
    bool isActive() const { return isVisible(); }

    RadioConfig &m_config;
    ChannelEditor &m_editor;
    SingleChannelEditor m_rules;
    CaptionList m_captions;
    QSpinBox *m_channelNumber;
    QLineEdit *m_rxFreq;
    QLineEdit *m_txFreq;
    QLineEdit *m_alias;
    QComboBox *m_rxTone;
    QComboBox *m_txTone;
    QComboBox *m_power;
    QComboBox *m_bandwidth;
    QComboBox *m_voiceMode;
    std::array<QCheckBox *, ChannelCheckCount> m_checks{};
    QString m_unreadableToneText;
};
