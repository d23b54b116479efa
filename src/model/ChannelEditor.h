#pragma once

#include "ChannelColumn.h"

#include <QObject>
#include <QTimer>

class RadioConfig;

// The column of the channel table and the channel the editors act on. It is
// kept apart from the grid's own selection: the move buttons change it
// without moving the selection.
struct CurrentCell {
    ChannelColumn column = RxFreqColumn;
    int channel = 1;

    bool operator==(const CurrentCell &o) const { return column == o.column && channel == o.channel; }
};

// The editing rules of the channel table and the single-channel page: typed
// frequencies normalised and committed, one-click toggles, moving, deleting
// and auto-adding channels. Widgets forward clicks and keys here and show
// the RadioConfig they observe.
class ChannelEditor : public QObject {
    Q_OBJECT
public:
    // What a click on a cell opens over it.
    enum class InPlaceEditor { None, Frequency, ToneList, Alias };

    explicit ChannelEditor(RadioConfig &config, QObject *parent = nullptr);

    RadioConfig &config() const { return m_config; }

    // Normalises the frequency in a frequency column of a channel to the
    // band selected by `Band` and to the channel grid; with no band known
    // only to the grid (frequencyKeptWithoutBand).
    void sendcell(ChannelColumn column, int channel);
    // Commits CurrentCell: a freshly typed channel gets the New-channel
    // defaults, a typed frequency is normalised, an emptied receive frequency
    // empties the whole channel.
    void sendallcell();

    CurrentCell currentCell() const { return m_current; }
    void setCurrentCell(ChannelColumn column, int channel);
    void setCurrentChannel(int channel) { setCurrentCell(m_current.column, channel); }
    // Back to channel 1's receive frequency with nothing suppressed, as after
    // New or clearing the channels.
    void reset();

    // Set by keyboard navigation and auto-add so that the click they cause
    // selects a toggle column without flipping it.
    bool suppressToggle() const { return m_suppressToggle; }
    void setSuppressToggle(bool on) { m_suppressToggle = on; }

    // A click (or keyboard move) on a cell: it becomes current, the power,
    // bandwidth, scan, DTMF and PTT ID columns toggle unless suppressed;
    // returns the editor to open over the cell.
    InPlaceEditor click(ChannelColumn column, int channel);
    // What a click on that cell would open, without clicking.
    InPlaceEditor editorFor(ChannelColumn column, int channel) const;

    // Delete key: the visible fields of the current channel cleared.
    void deleteKey();
    // Backspace key: a committed nine-character frequency in the current cell cleared.
    void backspaceKey();
    // The text of an in-place editor as it is typed, into the current cell.
    void typeIntoCurrentCell(const QString &text);
    // A tone list choice: the entry text into a tone column, its position into RxCode or TxCode.
    void setTone(int channel, ChannelColumn column, int position);

    bool moveUp();
    bool moveDown();
    void deleteChannel();
    // An empty channel at the current one, the channels from there on one
    // further down. Refused, changing nothing, while channel 199 is in use.
    bool insertChannel();
    // The channels in order of receive frequency, empty channels last;
    // channels of the same frequency keep their order.
    void sortChannels();

    // Auto-add button: press acts at once and starts the repeat; release stops it.
    void autoAddPress();
    void autoAddRelease();
    // One repeat: the next frequency into the next channel.
    void autoAddTick();
    bool isAutoAdding() const { return m_autoAddTimer.isActive(); }

    // Moves the grid's selection to a cell, which also makes it current.
    void selectCell(ChannelColumn column, int channel);

    // What a frequency edit lets the user type: digits and Backspace ('\b'),
    // and "." once the text has three characters and no "." yet.
    static bool acceptsFrequencyKey(const QString &text, QChar key);

    static constexpr int FirstRepeatMs = 1000;
    static constexpr int RepeatMs = 200;

signals:
    void currentCellChanged(const CurrentCell &cell);
    // The grid's selection is to move here (auto-add, the single-channel page).
    void selectionRequested(ChannelColumn column, int channel);
    // A typed frequency was put on the grid but could not be held to a band:
    // no band range is known until the radio is read (or a file names one).
    void frequencyKeptWithoutBand();

private:
    QString cellText(ChannelColumn column, int channel) const;
    void toggle(int channel, ChannelField f, const QString &first, const QString &second);
    bool move(int step);
    void addNextChannel();
    void fillFromBand1(int channel, qint64 units);

    RadioConfig &m_config;
    CurrentCell m_current;
    bool m_suppressToggle = false;
    QTimer m_autoAddTimer;
};

Q_DECLARE_METATYPE(CurrentCell)
