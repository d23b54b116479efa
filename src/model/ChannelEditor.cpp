/*
 * Sits between a channel table view and RadioConfig, keeping the current cell in m_current and
 * turning clicks, keys and moves into edits of the configuration. Typed frequency text is stored
 * as it is and normalised only by sendcell and sendallcell, which move, insert and sort call
 * before they rearrange channels. Auto-add runs on m_autoAddTimer: a press fills or steps a
 * channel and starts the timer, each tick adds the next channel until release, and
 * m_suppressToggle stops the following click from toggling a field. Signals tell the view when the
 * current cell changes, when a cell should be selected and when a frequency was kept without a
 * band.
 */
#include "ChannelEditor.h"

#include "FrequencyNormaliser.h"
#include "RadioConfig.h"
#include "ToneCode.h"

#include <algorithm>
#include <vector>

ChannelEditor::ChannelEditor(RadioConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    // Each timeout while the auto-add key is held adds one channel.
    connect(&m_autoAddTimer, &QTimer::timeout, this, &ChannelEditor::autoAddTick);
}

void ChannelEditor::sendcell(ChannelColumn column, int channel)
{
    if (!isFrequencyColumn(column))
        return;
    const ChannelField f = fieldOfColumn(column);
    const QString text = m_config.field(channel, f);
    if (text.isEmpty())
        return;
    const std::optional<BandRange> band = m_config.channelBand();
    // The band may be missing; the signal below then tells the view that the text changed with no
    // band to check it against.
    const QString normalised = FrequencyNormaliser::normalise(text, band, m_config.position(ListId::step));
    m_config.setField(channel, f, normalised);
    if (!band && normalised != text)
        emit frequencyKeptWithoutBand();
}

// Runs when leaving a channel. A receive frequency with no receive tone marks a new channel: it is
// normalised and given defaults. Otherwise the current frequency cell is normalised. A channel
// with no receive frequency is cleared entirely.
void ChannelEditor::sendallcell()
{
    const auto [column, n] = m_current;
    const ChannelRecord &r = m_config.channel(n);
    if (!r[RxFreq].isEmpty() && r[RxTone].isEmpty()) {
        // The transmit frequency is copied from the receive frequency, so that
        // one is normalised whichever frequency column is current.
        sendcell(RxFreqColumn, n);
        m_config.applyNewChannelDefaults(n);
    } else if (isFrequencyColumn(column) && !cellText(column, n).isEmpty()) {
        sendcell(column, n);
    } else if (r[RxFreq].isEmpty()) {
        m_config.clearChannel(n);
    }
}

void ChannelEditor::setCurrentCell(ChannelColumn column, int channel)
{
    // Out-of-range columns and channels are pulled to the nearest valid one; nothing is emitted
    // when the clamped cell is already current.
    const CurrentCell cell{ChannelColumn(std::clamp(int(column), int(LabelColumn), int(MoreColumn))),
                           std::clamp(channel, 1, ChannelCount)};
    if (cell == m_current)
        return;
    m_current = cell;
    emit currentCellChanged(m_current);
}

void ChannelEditor::reset()
{
    m_autoAddTimer.stop();
    m_suppressToggle = false;
    setCurrentCell(RxFreqColumn, 1);
}

ChannelEditor::InPlaceEditor ChannelEditor::editorFor(ChannelColumn column, int channel) const
{
    // A channel without a receive frequency has nothing else to edit.
    const bool filled = !m_config.field(channel, RxFreq).isEmpty();
    switch (column) {
    case RxFreqColumn:
        return InPlaceEditor::Frequency;
    case TxFreqColumn:
        return filled ? InPlaceEditor::Frequency : InPlaceEditor::None;
    case RxToneColumn:
    case TxToneColumn:
        return filled ? InPlaceEditor::ToneList : InPlaceEditor::None;
    case AliasColumn:
        return filled ? InPlaceEditor::Alias : InPlaceEditor::None;
    default:
        return InPlaceEditor::None;
    }
}

// Toggles only on a channel that has a receive frequency and only when the click does not follow
// an auto-add press or tick. Either way the suppression is used up.
ChannelEditor::InPlaceEditor ChannelEditor::click(ChannelColumn column, int channel)
{
    setCurrentCell(column, channel);
    const bool suppressed = m_suppressToggle;
    m_suppressToggle = false;
    const int n = m_current.channel;
    const bool filled = !m_config.field(n, RxFreq).isEmpty();
    const ValueTexts &w = m_config.valueTexts();
    if (filled && !suppressed) {
        switch (m_current.column) {
        case PowerColumn:
            toggle(n, Power, w.HighText, w.LowText);
            break;
        case BandwidthColumn:
            toggle(n, Bandwidth, w.WideText, w.NarrowText);
            break;
        case ScanAddColumn:
        case DtmfOnColumn:
        case PttIdOnColumn:
            toggle(n, fieldOfColumn(m_current.column), w.OffText, w.OnText);
            break;
        default:
            break;
        }
    }
    return editorFor(m_current.column, n);
}

void ChannelEditor::toggle(int channel, ChannelField f, const QString &first, const QString &second)
{
    // Any value other than first, including an empty one, becomes first; first becomes second. For
    // Power, anything but the High word turns high.
    m_config.setField(channel, f, m_config.field(channel, f) != first ? first : second);
}

void ChannelEditor::deleteKey()
{
    // Only the fields below VisibleFieldCount are cleared; the rest of the record stays.
    ChannelRecord r = m_config.channel(m_current.channel);
    for (int f = 0; f < VisibleFieldCount; ++f)
        r[ChannelField(f)].clear();
    m_config.setChannel(m_current.channel, r);
}

void ChannelEditor::backspaceKey()
{
    const auto [column, n] = m_current;
    // The whole frequency is cleared only when its text is exactly nine characters long; otherwise
    // the key does nothing here.
    if (isFrequencyColumn(column) && m_config.field(n, fieldOfColumn(column)).size() == 9)
        m_config.setField(n, fieldOfColumn(column), QString());
}

void ChannelEditor::typeIntoCurrentCell(const QString &text)
{
    // Text is stored unchecked and is normalised only when sendcell runs.
    if (isFieldColumn(m_current.column))
        m_config.setField(m_current.channel, fieldOfColumn(m_current.column), text);
}

void ChannelEditor::setTone(int channel, ChannelColumn column, int position)
{
    const QStringList tones = toneCodeList(m_config.valueTexts().OffText);
    // position indexes the tone list that starts with the Off word; a bad position or a non-tone
    // column is ignored. Tone text and code change together in one setChannel.
    if (!isToneColumn(column) || position < 0 || position >= tones.size())
        return;
    ChannelRecord r = m_config.channel(channel);
    r[column == RxToneColumn ? RxTone : TxTone] = tones.at(position);
    r[column == RxToneColumn ? RxCode : TxCode] = QString::number(position);
    m_config.setChannel(channel, r);
}

QString ChannelEditor::cellText(ChannelColumn column, int channel) const
{
    if (column == LabelColumn)
        return channelLabel(channel);
    if (column == MoreColumn)
        return QStringLiteral(">>");
    return m_config.field(channel, fieldOfColumn(column));
}

bool ChannelEditor::moveUp() { return move(-1); }

bool ChannelEditor::moveDown() { return move(+1); }

// The current channel is normalised first. The move is refused at either end of the table, on the
// label column, or when the current cell is empty, and the current cell follows the channel.
bool ChannelEditor::move(int step)
{
    sendallcell();
    const auto [column, n] = m_current;
    const int target = n + step;
    if (target < 1 || target > ChannelCount || column == LabelColumn || cellText(column, n).isEmpty())
        return false;
    m_config.swapChannels(n, target);
    setCurrentChannel(target);
    return true;
}

void ChannelEditor::deleteChannel() { m_config.clearChannel(m_current.channel); }

bool ChannelEditor::insertChannel()
{
    sendallcell();
    // Refused when the last channel is in use, because shifting would push it off the table. The
    // copy runs from the end down, so no channel is overwritten before it is copied.
    if (!m_config.channel(ChannelCount).isEmpty())
        return false;
    for (int n = ChannelCount; n > m_current.channel; --n)
        m_config.setChannel(n, m_config.channel(n - 1));
    m_config.clearChannel(m_current.channel);
    return true;
}

// Filled channels are gathered, sorted by receive frequency and written back from channel 1. The
// resize pads the tail with default-constructed records that overwrite the remaining channels.
void ChannelEditor::sortChannels()
{
    sendallcell();
    std::vector<ChannelRecord> channels;
    for (int n = 1; n <= ChannelCount; ++n) {
        if (!m_config.channel(n).isEmpty())
            channels.push_back(m_config.channel(n));
    }
    // A frequency that cannot be read goes after all that can.
    const auto key = [](const ChannelRecord &r) {
        const auto units = FrequencyNormaliser::frequencyUnits(r[RxFreq]);
        // false sorts before true, so readable frequencies come first. The stable sort keeps equal
        // frequencies in their table order.
        return std::make_pair(!units, units.value_or(0));
    };
    std::stable_sort(channels.begin(), channels.end(),
                     [&key](const ChannelRecord &a, const ChannelRecord &b) { return key(a) < key(b); });
    channels.resize(ChannelCount);
    for (int n = 1; n <= ChannelCount; ++n)
        m_config.setChannel(n, channels[size_t(n - 1)]);
}

void ChannelEditor::selectCell(ChannelColumn column, int channel)
{
    setCurrentCell(column, channel);
    emit selectionRequested(m_current.column, m_current.channel);
}

void ChannelEditor::autoAddPress()
{
    m_suppressToggle = true;
    // The timer starts even without band 1; its ticks then reach addNextChannel, which returns
    // early.
    m_autoAddTimer.start(FirstRepeatMs);
    const auto band = m_config.band1();
    if (!band)
        return;
    const int n = m_current.channel;
    const ChannelRecord &r = m_config.channel(n);
    if (r[RxFreq].isEmpty()) {
        fillFromBand1(n, qint64(band->lower) * FrequencyNormaliser::UnitsPerMHz);
        selectCell(m_current.column, n);
    } else if (r[RxTone].isEmpty()) {
        sendallcell();
    } else {
        addNextChannel();
    }
}

void ChannelEditor::autoAddRelease() { m_autoAddTimer.stop(); }

// The first tick comes after FirstRepeatMs and every later one after RepeatMs.
void ChannelEditor::autoAddTick()
{
    m_suppressToggle = true;
    m_autoAddTimer.setInterval(RepeatMs);
    addNextChannel();
}

void ChannelEditor::addNextChannel()
{
    const int n = m_current.channel;
    const auto band = m_config.band1();
    const auto units = FrequencyNormaliser::frequencyUnits(m_config.field(n, RxFreq));
    // Stops at the last channel, without band 1, or when the current receive frequency cannot be
    // read.
    if (n >= ChannelCount || !band || !units)
        return;
    qint64 next = *units + FrequencyNormaliser::stepUnits(m_config.position(ListId::step));
    // One step past the upper edge of band 1 wraps to its lower edge: with band 1 of 136 to 174
    // MHz, a step past 174 MHz gives 136 MHz.
    if (next > qint64(band->upper) * FrequencyNormaliser::UnitsPerMHz)
        next = qint64(band->lower) * FrequencyNormaliser::UnitsPerMHz;
    setCurrentChannel(n + 1);
    fillFromBand1(n + 1, next);
    selectCell(m_current.column, n + 1);
}

// Auto-add always counts in band 1, whichever band typed frequencies are held to.
void ChannelEditor::fillFromBand1(int channel, qint64 units)
{
    m_config.setField(channel, RxFreq,
                      FrequencyNormaliser::normalise(FrequencyNormaliser::frequencyText(units), m_config.band1(),
                                                     m_config.position(ListId::step)));
    m_config.applyNewChannelDefaults(channel);
}

// Digits and backspace are always accepted. A dot is accepted once, and only after at least three
// characters: "145" takes a dot but "14" does not.
bool ChannelEditor::acceptsFrequencyKey(const QString &text, QChar key)
{
    if ((key >= u'0' && key <= u'9') || key == u'\b')
        return true;
    return key == u'.' && text.size() >= 3 && !text.contains(u'.');
}
