/*
 * Builds a page that shows and edits every field of one channel, and keeps it in step with the
 * channel table. The spin box picks the channel through ChannelEditor. Typed text goes back
 * through RadioConfig or ChannelEditor, and list and check-box choices go through the
 * SingleChannelEditor held in m_rules. Signals from the editor and the configuration redraw the
 * page through display, fed by m_rules.view(), which writes nothing, or by m_rules.refresh(),
 * which also does the write-backs. Most writes and redraws are skipped while the page is hidden,
 * and showEvent refreshes it when it is shown again.
 */
#include "ui/SingleChannelPage.h"

#include "model/ChannelEditor.h"
#include "model/PackText.h"
#include "model/RadioConfig.h"
#include "model/ToneCode.h"
#include "ui/FieldBinding.h"
#include "ui/FrequencyKeys.h"
#include "ui/InputFilters.h"
#include "ui/PackCaptions.h"
#include "ui/ToneList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// One check box of the page: objectName becomes the widget's object name, read as Latin-1, and
// caption, read as UTF-8, is its text until a language pack is applied.
struct CheckCaption {
    const char *objectName;
    const char *caption;
    int packText; // 0: the caption stays
};

// In ChannelCheck order.
constexpr CheckCaption checkCaptions[ChannelCheckCount] = {
    {"BusyLock", "繁忙锁定", PackText::BusyLockCaption},
    {"ScanAdd", "扫描添加", PackText::ScanAddHeading},
    {"TailElim", "尾音消除", PackText::TailElimCaption},
    {"DtmfOn", "DTMF", 0},
    {"ShowAlias", "显示别名", PackText::ShowAliasCaption},
    {"PttIdOn", "PTT ID", 0},
    {"Vox", "VOX", 0},
};

// Tooltip and red border given to a tone list whose stored tone could not be read; applyTexts
// swaps the tooltip for the pack's wording when the pack has one.
const QString UnreadableToneText = QStringLiteral("unreadable tone position");
const QString UnreadableToneStyle = QStringLiteral("QComboBox { border: 1px solid red; }");

// Names the list and hands the same pointer back, so a list can be created and named in one
// expression.
QComboBox *named(const char *objectName, QComboBox *list)
{
    list->setObjectName(QString::fromLatin1(objectName));
    return list;
}

// Creates a line edit with its object name set and its context menu turned off.
QLineEdit *makeEdit(const char *objectName, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setContextMenuPolicy(Qt::PreventContextMenu);
    return edit;
}

// Swaps the entries but keeps the selected position by index, so the same position now shows the
// new wording. The blocker stops the list's signals during the swap, so the page's handlers do not
// see it.
void setEntries(QComboBox *list, const QStringList &entries)
{
    const int position = list->currentIndex();
    const QSignalBlocker block(list);
    setListEntries(list, entries);
    list->setCurrentIndex(position);
}

// A readable tone clears both the border and the tooltip. So a marker set for one channel is gone
// as soon as a channel with a readable tone is shown.
void showTone(QComboBox *list, const TonePosition &tone, const QString &unreadableText)
{
    list->setCurrentIndex(tone.position);
    list->setStyleSheet(tone.unreadable ? UnreadableToneStyle : QString());
    list->setToolTip(tone.unreadable ? unreadableText : QString());
}

// Only meant for FocusOut events, since the cast is not checked. It returns false when focus moves
// to a popup or to another window, so opening a drop-down or switching windows does not commit the
// frequency.
bool isLeavingForGood(QEvent *event)
{
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

// m_rules is built from the editor after m_editor, in the order the members are declared.
SingleChannelPage::SingleChannelPage(RadioConfig &config, ChannelEditor &editor, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_editor(editor)
    , m_rules(editor)
{
    m_unreadableToneText = UnreadableToneText;
    // The caption is registered with m_captions, so applyTexts can later replace it with the
    // pack's text.
    auto *group = m_captions.add(new QGroupBox(this), {QStringLiteral("单信道"), PackText::SingleChannelPage});
    m_channelNumber = new QSpinBox(group);
    m_channelNumber->setObjectName(QStringLiteral("channelNumber"));
    // The value is set before the valueChanged connection below, so setting the starting channel
    // does not call channelNumberChanged.
    m_channelNumber->setRange(1, ChannelCount);
    m_channelNumber->setMaximumWidth(80);
    m_channelNumber->setValue(m_editor.currentCell().channel);
    m_rxFreq = makeEdit("rxFreq", group);
    m_txFreq = makeEdit("txFreq", group);
    m_alias = makeEdit("alias", group);
    // An alias holds at most six characters here.
    m_alias->setMaxLength(6);
    m_rxTone = named("rxTone", new ToneList(group));
    m_txTone = named("txTone", new ToneList(group));
    m_power = named("power", new QComboBox(group));
    m_bandwidth = named("bandwidth", new QComboBox(group));
    m_voiceMode = named("voiceMode", new QComboBox(group));
    // The check boxes are created in ChannelCheck order, so m_checks[i] always matches
    // ChannelCheck(i), which the click handlers and display rely on.
    for (int i = 0; i < ChannelCheckCount; ++i) {
        m_checks[size_t(i)] = m_captions.add(new QCheckBox(group),
                                             {QString::fromUtf8(checkCaptions[i].caption), checkCaptions[i].packText});
        m_checks[size_t(i)]->setObjectName(QString::fromLatin1(checkCaptions[i].objectName));
    }
    // The lists are filled before the first display, so setCurrentIndex has entries to select.
    fillLists();

    auto *grid = new QGridLayout(group);
    // Each caption and control pair takes grid columns 2*column and 2*column+1, so two pairs fill
    // columns 0 to 3 of a row. The buddy link ties each label to its control, and applyTexts looks
    // the label up through that control.
    auto addRow = [&](int row, int column, const QString &caption, QWidget *control) {
        auto *label = new QLabel(caption, group);
        label->setBuddy(control);
        grid->addWidget(label, row, column * 2);
        grid->addWidget(control, row, column * 2 + 1);
    };
    addRow(0, 0, QStringLiteral("信道"), m_channelNumber);
    addRow(1, 0, QStringLiteral("接收频率[MHz]"), m_rxFreq);
    addRow(1, 1, QStringLiteral("发射频率[MHz]"), m_txFreq);
    addRow(2, 0, QStringLiteral("CTC/DCS解码"), m_rxTone);
    addRow(2, 1, QStringLiteral("CTC/DCS编码"), m_txTone);
    addRow(3, 0, QStringLiteral("发射功率"), m_power);
    addRow(3, 1, QStringLiteral("宽/窄带"), m_bandwidth);
    addRow(4, 0, QStringLiteral("语音模式"), m_voiceMode);
    addRow(4, 1, QStringLiteral("信道别名"), m_alias);
    auto *checks = new QGridLayout;
    for (int i = 0; i < ChannelCheckCount; ++i)
        checks->addWidget(m_checks[size_t(i)], i / 4, i % 4);
    checks->setVerticalSpacing(14);
    // The check-box grid spans all four columns of row 5.
    grid->addLayout(checks, 5, 0, 1, 4);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    // Only the control columns stretch, so the captions keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();

    // Focus and key events of these three edits are routed through eventFilter.
    for (QLineEdit *edit : {m_rxFreq, m_txFreq, m_alias})
        edit->installEventFilter(this);

    // valueChanged fires for the user's changes and for setChannel alike.
    connect(m_channelNumber, &QSpinBox::valueChanged, this, &SingleChannelPage::channelNumberChanged);
    connect(m_rxFreq, &QLineEdit::textEdited, this, [this](const QString &text) {
        // The receive frequency is written into the configuration for the spin box's channel. The
        // transmit frequency and the alias go through typeIntoCurrentCell instead. textEdited
        // fires only when the user types, so setText in display never writes back.
        m_config.setField(m_channelNumber->value(), RxFreq, text);
    });
    connect(m_txFreq, &QLineEdit::textEdited, &m_editor, &ChannelEditor::typeIntoCurrentCell);
    restrictTo(m_alias, CharSet::Alias);
    keepCaretAtEnd(m_alias);
    connect(m_alias, &QLineEdit::textEdited, &m_editor, &ChannelEditor::typeIntoCurrentCell);
    // activated fires only when the user chooses an entry, not on setCurrentIndex, so redrawing a
    // list never writes. A choice made while the page is hidden is dropped.
    auto onActivated = [this](QComboBox *list, auto write) {
        connect(list, &QComboBox::activated, this, [this, write](int position) {
            if (isActive())
                write(position);
        });
    };
    onActivated(m_rxTone, [this](int p) { m_rules.setTone(RxToneColumn, p); });
    onActivated(m_txTone, [this](int p) { m_rules.setTone(TxToneColumn, p); });
    onActivated(m_power, [this](int p) { m_rules.setPower(p); });
    onActivated(m_bandwidth, [this](int p) { m_rules.setBandwidth(p); });
    onActivated(m_voiceMode, [this](int p) { m_rules.setVoiceMode(p); });
    for (int i = 0; i < ChannelCheckCount; ++i) {
        // clicked, unlike toggled, is not emitted by setChecked, so display does not write the
        // check boxes back.
        connect(m_checks[size_t(i)], &QCheckBox::clicked, this, [this, i](bool on) {
            m_rules.setCheck(ChannelCheck(i), on);
        });
    }

    // The spin box is blocked so that the editor's own change of channel does not come back
    // through channelNumberChanged and call leaveChannel and setCurrentChannel a second time.
    // allEdits is false, so an edit being typed into keeps its text.
    connect(&m_editor, &ChannelEditor::currentCellChanged, this, [this](const CurrentCell &cell) {
        const QSignalBlocker block(m_channelNumber);
        m_channelNumber->setValue(cell.channel);
        if (isActive())
            display(m_rules.view(), false);
    });
    auto follow = [this] {
        if (isActive())
            display(m_rules.view(), false);
    };
    // Only a change to the channel now on the page redraws it.
    connect(&m_config, &RadioConfig::channelChanged, this, [this, follow](int n) {
        if (n == m_editor.currentCell().channel)
            follow();
    });
    connect(&m_config, &RadioConfig::commModeChanged, this, follow);
    // When the value words change, the lists are refilled first, so the redraw selects the new
    // entries.
    connect(&m_config, &RadioConfig::valueTextsChanged, this, [this, follow] {
        fillLists();
        follow();
    });
    // The first display is not gated on visibility and replaces the text of every edit.
    display(m_rules.view(), true);
}

// This goes through valueChanged, and so through channelNumberChanged, only when the number
// differs from the one shown.
void SingleChannelPage::setChannel(int channel) { m_channelNumber->setValue(channel); }

// leaveChannel runs for the old channel before the editor moves on, and refresh runs after it.
// While the page is hidden only the editor's channel moves, and showEvent catches the page up
// later.
void SingleChannelPage::channelNumberChanged(int channel)
{
    if (isActive())
        m_rules.leaveChannel();
    m_editor.setCurrentChannel(channel);
    if (isActive())
        refresh();
}

void SingleChannelPage::refresh() { display(m_rules.refresh(), true); }

void SingleChannelPage::display(const SingleChannelView &v, bool allEdits)
{
    auto setText = [allEdits](QLineEdit *edit, const QString &text) {
        // An edit that has focus keeps what the user is typing unless allEdits asks for every
        // edit.
        if (allEdits || !edit->hasFocus())
            edit->setText(text);
    };
    setText(m_rxFreq, v.rxFreq);
    setText(m_txFreq, v.txFreq);
    setText(m_alias, v.alias);
    // Only the receive frequency stays enabled on a channel that is not filled; every other
    // control follows v.filled.
    m_txFreq->setEnabled(v.filled);
    m_alias->setEnabled(v.filled);
    for (QComboBox *list : {m_rxTone, m_txTone, m_power, m_bandwidth, m_voiceMode})
        list->setEnabled(v.filled);
    showTone(m_rxTone, v.rxTone, m_unreadableToneText);
    showTone(m_txTone, v.txTone, m_unreadableToneText);
    m_power->setCurrentIndex(v.power);
    m_bandwidth->setCurrentIndex(v.bandwidth);
    // A negative voiceMode leaves the list's selection as it was.
    if (v.voiceMode >= 0)
        m_voiceMode->setCurrentIndex(v.voiceMode);
    for (int i = 0; i < ChannelCheckCount; ++i) {
        m_checks[size_t(i)]->setChecked(v.checks[size_t(i)]);
        m_checks[size_t(i)]->setEnabled(v.filled);
    }
    // The loop has enabled VOX on v.filled alone; this narrows it to channels where voxEnabled is
    // also set.
    m_checks[size_t(ChannelCheck::Vox)]->setEnabled(v.filled && v.voxEnabled);
}

// One tone list is built from the value texts' off word and shared by the receive and transmit
// lists. Each setEntries call keeps that list's selected position.
void SingleChannelPage::fillLists()
{
    const ValueTexts &w = m_config.valueTexts();
    const QStringList tones = toneCodeList(w.OffText);
    setEntries(m_rxTone, tones);
    setEntries(m_txTone, tones);
    setEntries(m_power, SingleChannelEditor::powerEntries(w));
    setEntries(m_bandwidth, SingleChannelEditor::bandwidthEntries(w));
    setEntries(m_voiceMode, SingleChannelEditor::voiceModeEntries(w));
}

bool SingleChannelPage::eventFilter(QObject *watched, QEvent *event)
{
    // Frequency edits are handled entirely by frequencyEditEvent, whose return value decides
    // whether the event is consumed.
    if (watched == m_rxFreq || watched == m_txFreq)
        return frequencyEditEvent(static_cast<QLineEdit *>(watched), event);
    // Focus on the alias selects the alias cell of the spin box's channel, and the event then goes
    // on as usual.
    if (watched == m_alias && event->type() == QEvent::FocusIn)
        m_editor.selectCell(AliasColumn, m_channelNumber->value());
    return QWidget::eventFilter(watched, event);
}

bool SingleChannelPage::frequencyEditEvent(QLineEdit *edit, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Focus selects the matching frequency column on the spin box's channel, so later typing
        // lands in that cell.
        m_editor.selectCell(edit == m_rxFreq ? RxFreqColumn : TxFreqColumn, m_channelNumber->value());
        break;
    case QEvent::FocusOut:
        // Leaving for good commits the typed cells with sendallcell and then redraws with the
        // write-backs.
        if (isLeavingForGood(event)) {
            m_editor.sendallcell();
            refresh();
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Return or Enter commits the same way, and returning true keeps the key from the line
        // edit.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_editor.sendallcell();
            refresh();
            return true;
        }
        // Any other key is consumed only when refusesFrequencyKey rejects it for this edit.
        return refusesFrequencyKey(edit, key);
    }
    default:
        break;
    }
    return false;
}

// Showing the page refreshes it, which catches up on the redraws and writes skipped while it was
// hidden.
void SingleChannelPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void SingleChannelPage::applyTexts(const PackTexts &pack)
{
    const QString mhz = QStringLiteral("[MHz]");
    // Each label is found through its control; the frequency headings get the same [MHz] suffix as
    // the built-in captions.
    const std::pair<QWidget *, QString> labels[] = {
        {m_channelNumber, pack.text(PackText::SingleChannelPage)},
        {m_rxFreq, pack.text(PackText::RxFreqHeading) + mhz},
        {m_txFreq, pack.text(PackText::TxFreqHeading) + mhz},
        {m_rxTone, pack.text(PackText::RxToneHeading)},
        {m_txTone, pack.text(PackText::TxToneHeading)},
        {m_power, pack.text(PackText::PowerHeading)},
        {m_bandwidth, pack.text(PackText::BandwidthHeading)},
        {m_voiceMode, pack.text(PackText::VoiceModeCaption)},
        {m_alias, pack.text(PackText::AliasHeading)},
    };
    for (const auto &[control, text] : labels)
        setCaption(labelFor(control), text);
    m_captions.apply(pack);
    // A pack of an older version keeps the built-in text.
    const QString unreadable = pack.text(PackText::UnreadableTone);
    m_unreadableToneText = unreadable.isEmpty() ? UnreadableToneText : unreadable;
    // Only a list marked unreadable by showTone has a tooltip, so only those lists take the new
    // wording, and the unmarked ones stay without a tooltip.
    for (QComboBox *tones : {m_rxTone, m_txTone}) {
        if (!tones->toolTip().isEmpty())
            tones->setToolTip(m_unreadableToneText);
    }
}
