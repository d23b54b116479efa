/*
 * Drives a ChannelEditor over a RadioConfig through Qt Test slots, checking how typed frequencies
 * are normalised into the selected band, how the commit step (sendallcell or sendcell) fills
 * new-channel defaults, and how clicks, keys, moves, inserts, sorting, tone choice and the
 * auto-add press, tick and release cycle change the channel table. Each slot builds its own
 * Fixture, so no state carries between data rows. The fixture gives the config simplified-Chinese
 * value texts and selects 400-470MHz in both band lists before any editing. Expected records come
 * from newChannel. Insert and sort results are compared as "n:RxFreq[:Alias]" string lists through
 * layOut and layout. Calls follow the editor's order: set the current cell, write a field into the
 * config, then commit.
 */
#include "model/ChannelEditor.h"
#include "model/FrequencyNormaliser.h"
#include "model/RadioConfig.h"
#include "model/ToneCode.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Band text in the "low-high MHz" form that BandRange::parse reads; typed frequencies outside it
// are clamped into it.
const QString Band400 = QStringLiteral("400-470MHz");
// Every value text in the fixture and in the expected records comes from this one set, so a toggle
// or default compares equal only when the config was given the same set.
const ValueTexts W = ValueTexts::simplifiedChinese();

// Built fresh in each slot, so no band choice or typed text carries from one data row to the next.
struct Fixture {
    RadioConfig config;
    // Declared after config so that config is constructed before the editor that is handed it and
    // is destroyed after it; swapping the two members would give the editor a config not yet
    // built.
    ChannelEditor editor{config};

    Fixture()
    {
        // Must come before any commit or click, because defaults and toggles write these texts.
        config.setValueTexts(W);
        // Both band lists get the same range, so either band choice clamps into 400-470 MHz unless
        // a slot selects another range.
        config.selectOrAppend(ListId::BAND_Rx, Band400);
        config.selectOrAppend(ListId::BAND_Rx1, Band400);
    }

    // A channel as the commit step leaves it.
    void addChannel(int n, const QString &rxFreq)
    {
        // The current cell is set first so the commit treats channel n as the one typed on;
        // addChannel(5, "438.5") leaves 438.50000 in both frequencies plus the defaults.
        editor.setCurrentCell(RxFreqColumn, n);
        config.setField(n, RxFreq, rxFreq);
        editor.sendallcell();
    }
};

// Expected record of a freshly committed channel: transmit copies receive, every switch but scan
// add and tail elimination off, high power, wide bandwidth, both tone codes "0" and the alias left
// empty.
ChannelRecord newChannel(const QString &freq)
{
    ChannelRecord r;
    r[RxFreq] = r[TxFreq] = freq;
    r[RxTone] = r[TxTone] = r[DtmfOn] = r[PttIdOn] = r[Vox] = r[BusyLock] = r[VoiceMode] = r[ShowAlias] = W.OffText;
    r[Power] = W.HighText;
    r[Bandwidth] = W.WideText;
    r[ScanAdd] = r[TailElim] = W.OnText;
    r[RxCode] = r[TxCode] = QStringLiteral("0");
    return r;
}

// Channels written as "n:RxFreq" or "n:RxFreq:Alias", each a committed channel.
void layOut(Fixture &f, const QStringList &channels)
{
    // Frequencies go in verbatim, not normalised, so rows can hold text such as "1x" that the
    // editor cannot read.
    for (const QString &c : channels) {
        const QStringList parts = c.split(':');
        // Each entry needs at least one colon; "10:445.00000:D" gives channel 10, that frequency
        // and alias D.
        const int n = parts.at(0).toInt();
        f.config.setField(n, RxFreq, parts.at(1));
        // Fills the other fields as a commit would, but without the normalisation a commit
        // applies.
        f.config.applyNewChannelDefaults(n);
        if (parts.size() > 2)
            f.config.setField(n, Alias, parts.at(2));
    }
}

// The channels in use, written as layOut takes them.
QStringList layout(const RadioConfig &config)
{
    QStringList out;
    // Channels run from 1 to ChannelCount; empty records are skipped, so gaps do not show in the
    // list.
    for (int n = 1; n <= ChannelCount; ++n) {
        const ChannelRecord &r = config.channel(n);
        if (!r.isEmpty())
            out << QStringLiteral("%1:%2").arg(n).arg(r[RxFreq]) + (r[Alias].isEmpty() ? QString() : ':' + r[Alias]);
    }
    return out;
}

} // namespace

// Each private slot is a test; a slot named X_data fills the rows that X then runs once per row.
class ChannelEditorTest : public QObject {
    Q_OBJECT
private slots:
    void normalise_data();
    void normalise();
    void sendcellUsesTheBandChosenByBand();
    void commitOfTypedChannelGivesNewChannelDefaults_data();
    void commitOfTypedChannelGivesNewChannelDefaults();
    void backspaceThenCommit_data();
    void backspaceThenCommit();
    void clickOpensEditorsAndToggles_data();
    void clickOpensEditorsAndToggles();
    void suppressedClickSelectsWithoutToggling();
    void moves_data();
    void moves();
    void deleteKeyAndDeleteChannel();
    void insertChannel_data();
    void insertChannel();
    void sortChannels_data();
    void sortChannels();
    void toneChoiceWritesTextAndPosition();
    void autoAddFirstPress();
    void autoAddStepsWrapsAndStopsAt199();
    void autoAddStaysInBand1WhenBand2IsSelected();
    void autoAddWithoutReadableBandDoesNothing();
    void typedFrequencyIsKeptWhileNoBandIsKnown();
    void frequencyKeys_data();
    void frequencyKeys();
};

void ChannelEditorTest::normalise_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *typed, const QString &band, int step, const char *expected) {
        QTest::addRow("%s in %s step %d", typed, qPrintable(band), step)
            << QString::fromLatin1(typed) << band << step << QString::fromLatin1(expected);
    };
    // At step 4 the rows snap to the nearest 5 kHz or 6.25 kHz point: 438.503 lies 2 kHz from
    // 438.505 and 3 kHz from 438.500, so 438.50500 wins.
    row("4", Band400, 4, "400.00000");
    row("438.5", Band400, 4, "438.50000");
    row("438.503", Band400, 4, "438.50500");
    row("438.5125", Band400, 4, "438.51250");
    row("435.0062", Band400, 4, "435.00625");
    row("435", Band400, 4, "435.00000");
    // A trailing point still reads as 438.
    row("438.", Band400, 4, "438.00000");
    // Above the band top the value is clamped to the highest point kept below it, 469.97500 at
    // step 4, while exactly 470 stays as typed.
    row("480", Band400, 4, "469.97500");
    row("4385", Band400, 4, "469.97500");
    row("400.004", Band400, 4, "400.00500");
    row("438.5001", Band400, 4, "438.50000");
    row("438.5126", Band400, 4, "438.51250");
    row("435.0051", Band400, 4, "435.00500");
    row("470", Band400, 4, "470.00000");
    // Just 10 Hz above 470 already counts as outside the band and clamps.
    row("470.00001", Band400, 4, "469.97500");
    // A number far too long for the band clamps like 480 rather than being refused.
    row("99999999999999999999999", Band400, 4, "469.97500");
    // The step sets how far below 470 the clamp lands: 6.25 kHz at step 1, 5 kHz at step 0 and 25
    // kHz at step 4.
    row("480", Band400, 1, "469.99375");
    row("480", Band400, 0, "469.99500");
    // In this band the typed 100 Hz part is kept, 600.0001 becoming 600.00010, instead of moving
    // to a grid point.
    row("600.0001", QStringLiteral("500-999MHz"), 4, "600.00010");
    // No readable band (empty list): on the grid, not clamped.
    row("4", QString(), 4, "4.0000000");
    row("438.5031", QString(), 4, "438.50500");
    row("4385", QString(), 4, "4385.0000");
    row("5000", QString(), 4, "5000.0000");
    // Text that does not read as a number comes back unchanged.
    row("not a number", Band400, 4, "not a number");
}

void ChannelEditorTest::normalise()
{
    QFETCH(QString, typed);
    QFETCH(QString, band);
    QFETCH(int, step);
    QFETCH(QString, expected);
    // An empty band string parses to no readable band, which is how the rows above reach the
    // unclamped path.
    QCOMPARE(FrequencyNormaliser::normalise(typed, BandRange::parse(band), step), expected);
}

void ChannelEditorTest::sendcellUsesTheBandChosenByBand()
{
    Fixture f;
    // Band 2's range now differs from band 1's, so the clamp shows which list sendcell used.
    f.config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("136-174MHz"));
    f.config.setField(1, RxFreq, QStringLiteral("438.5"));
    // With the Band list at its starting choice, 438.5 lies inside 400-470 and is only padded to
    // five decimals.
    f.editor.sendcell(RxFreqColumn, 1);
    QCOMPARE(f.config.field(1, RxFreq), QStringLiteral("438.50000"));
    // Choosing index 0 of the Band list moves the clamp to the BAND_Rx1 range, so the same 438.5
    // is pulled down to 173.97500, 25 kHz under that band's top.
    f.config.setList(ListId::Band, 0); // "频段2"
    f.config.setField(1, TxFreq, QStringLiteral("438.5"));
    f.editor.sendcell(TxFreqColumn, 1);
    QCOMPARE(f.config.field(1, TxFreq), QStringLiteral("173.97500"));
}

void ChannelEditorTest::commitOfTypedChannelGivesNewChannelDefaults_data()
{
    QTest::addColumn<int>("columnNumber");
    QTest::newRow("receive frequency current") << int(RxFreqColumn);
    QTest::newRow("transmit frequency current") << int(TxFreqColumn);
    QTest::newRow("alias current") << int(AliasColumn);
}

void ChannelEditorTest::commitOfTypedChannelGivesNewChannelDefaults()
{
    QFETCH(int, columnNumber);
    // The column of the current cell does not matter: a commit on channel 7 fills the whole record
    // the same way.
    const ChannelColumn column = ChannelColumn(columnNumber);
    Fixture f;
    f.editor.setCurrentCell(column, 7);
    // 4385 is clamped to 469.97500 and copied into the transmit frequency.
    f.config.setField(7, RxFreq, QStringLiteral("4385"));
    f.editor.sendallcell();
    QCOMPARE(f.config.channel(7), newChannel(QStringLiteral("469.97500")));
}

void ChannelEditorTest::backspaceThenCommit_data()
{
    QTest::addColumn<int>("columnNumber");
    QTest::addColumn<bool>("channelEmptied");
    QTest::addColumn<QString>("txFreq");
    // Clearing the receive frequency empties the whole record on commit, while a cleared transmit
    // frequency stays empty and the other fields remain.
    QTest::newRow("receive frequency empties the channel") << int(RxFreqColumn) << true << QString();
    QTest::newRow("transmit frequency stays empty") << int(TxFreqColumn) << false << QString();
    // In the alias column backspace touches no frequency, so TxFreq still holds the committed
    // 438.50000.
    QTest::newRow("alias column: nothing") << int(AliasColumn) << false << QStringLiteral("438.50000");
}

void ChannelEditorTest::backspaceThenCommit()
{
    QFETCH(int, columnNumber);
    const ChannelColumn column = ChannelColumn(columnNumber);
    QFETCH(bool, channelEmptied);
    QFETCH(QString, txFreq);
    Fixture f;
    // The channel is committed before the key, so only the backspace changes what the second
    // commit sees.
    f.addChannel(5, QStringLiteral("438.5"));
    f.editor.setCurrentCell(column, 5);
    f.editor.backspaceKey();
    f.editor.sendallcell();
    QCOMPARE(f.config.channel(5).isEmpty(), channelEmptied);
    if (channelEmptied) {
        QCOMPARE(f.config.channel(5), ChannelRecord{});
    } else {
        QCOMPARE(f.config.field(5, TxFreq), txFreq);
        // Power still high shows that the defaults survived in the cases that do not empty the
        // channel.
        QCOMPARE(f.config.field(5, Power), W.HighText);
    }
}

void ChannelEditorTest::clickOpensEditorsAndToggles_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("columnNumber");
    QTest::addColumn<int>("editor");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    using E = ChannelEditor::InPlaceEditor;
    auto row = [](const char *name, bool filled, ChannelColumn column, E editor, const QString &before = {}, const QString &after = {}) {
        QTest::newRow(name) << filled << int(column) << int(editor) << before << after;
    };
    // On an empty channel only the receive frequency column opens an editor; every other column
    // opens nothing and toggles nothing.
    row("empty: receive frequency", false, RxFreqColumn, E::Frequency);
    row("empty: transmit frequency", false, TxFreqColumn, E::None);
    row("empty: tone", false, RxToneColumn, E::None);
    row("empty: power stays empty", false, PowerColumn, E::None, QString(), QString());
    row("empty: alias", false, AliasColumn, E::None);
    row("transmit frequency", true, TxFreqColumn, E::Frequency);
    row("receive tone", true, RxToneColumn, E::ToneList);
    row("transmit tone", true, TxToneColumn, E::ToneList);
    row("alias", true, AliasColumn, E::Alias);
    row("more", true, MoreColumn, E::None);
    row("power high to low", true, PowerColumn, E::None, W.HighText, W.LowText);
    row("power low to high", true, PowerColumn, E::None, W.LowText, W.HighText);
    // Any power text other than the exact high text counts as not high, so a click writes the high
    // text; only the high text turns to low.
    row("power of another language to high", true, PowerColumn, E::None, QStringLiteral("High"), W.HighText);
    row("bandwidth wide to narrow", true, BandwidthColumn, E::None, W.WideText, W.NarrowText);
    row("bandwidth narrow to wide", true, BandwidthColumn, E::None, W.NarrowText, W.WideText);
    row("scan on to off", true, ScanAddColumn, E::None, W.OnText, W.OffText);
    row("DTMF off to on", true, DtmfOnColumn, E::None, W.OffText, W.OnText);
    row("PTT ID on to off", true, PttIdOnColumn, E::None, W.OnText, W.OffText);
}

void ChannelEditorTest::clickOpensEditorsAndToggles()
{
    QFETCH(bool, filled);
    QFETCH(int, columnNumber);
    const ChannelColumn column = ChannelColumn(columnNumber);
    QFETCH(int, editor);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Fixture f;
    if (filled)
        f.addChannel(4, QStringLiteral("438.5"));
    // Relies on the declaration order of ChannelColumn: every column from PowerColumn to
    // PttIdOnColumn toggles on click.
    const bool toggles = column >= PowerColumn && column <= PttIdOnColumn;
    if (toggles && filled)
        f.config.setField(4, fieldOfColumn(column), before);
    // What the keyboard asks before a click: the same editor, nothing toggled.
    QCOMPARE(int(f.editor.editorFor(column, 4)), editor);
    // click returns the editor it opens and also makes the clicked cell current, even when no
    // editor opens.
    QCOMPARE(int(f.editor.click(column, 4)), editor);
    QCOMPARE(f.editor.currentCell(), (CurrentCell{column, 4}));
    if (toggles)
        QCOMPARE(f.config.field(4, fieldOfColumn(column)), after);
}

void ChannelEditorTest::suppressedClickSelectsWithoutToggling()
{
    Fixture f;
    f.addChannel(2, QStringLiteral("438.5"));
    // The flag spares exactly one click from toggling; that click still selects the cell.
    f.editor.setSuppressToggle(true);
    f.editor.click(PowerColumn, 2);
    QCOMPARE(f.config.field(2, Power), W.HighText);
    // The spared click clears the flag, so the next click toggles high to low as usual.
    QVERIFY(!f.editor.suppressToggle());
    f.editor.click(PowerColumn, 2);
    QCOMPARE(f.config.field(2, Power), W.LowText);
    // A click elsewhere clears the flag too.
    f.editor.setSuppressToggle(true);
    f.editor.click(RxFreqColumn, 2);
    QVERIFY(!f.editor.suppressToggle());
}

void ChannelEditorTest::moves_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("columnNumber");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("moved");
    // Moving off either end of the list, or down while an empty alias cell is current, is refused
    // and leaves cell and records as they were.
    QTest::newRow("up on channel 1") << 1 << int(RxFreqColumn) << true << false;
    QTest::newRow("down on channel 199") << 199 << int(RxFreqColumn) << false << false;
    QTest::newRow("down with an empty alias current") << 50 << int(AliasColumn) << false << false;
    QTest::newRow("up on channel 50") << 50 << int(RxFreqColumn) << true << true;
    // From any other column the channel moves, and the current cell follows it to its new number.
    QTest::newRow("down on channel 50 by its power cell") << 50 << int(PowerColumn) << false << true;
    QTest::newRow("down on channel 198") << 198 << int(MoreColumn) << false << true;
}

void ChannelEditorTest::moves()
{
    QFETCH(int, channel);
    QFETCH(int, columnNumber);
    const ChannelColumn column = ChannelColumn(columnNumber);
    QFETCH(bool, up);
    QFETCH(bool, moved);
    Fixture f;
    f.addChannel(channel, QStringLiteral("438.5"));
    // The neighbour gets its own frequency so that a swap can be told apart from a copy.
    const int neighbour = up ? channel - 1 : channel + 1;
    if (neighbour >= 1 && neighbour <= ChannelCount)
        f.addChannel(neighbour, QStringLiteral("401"));
    const ChannelRecord mover = f.config.channel(channel);
    f.editor.setCurrentCell(column, channel);
    QCOMPARE(up ? f.editor.moveUp() : f.editor.moveDown(), moved);
    QCOMPARE(f.editor.currentCell(), (CurrentCell{column, moved ? neighbour : channel}));
    // After a move the mover's record sits at the neighbour's number and the neighbour's 401.00000
    // at the old one.
    QCOMPARE(f.config.channel(moved ? neighbour : channel), mover);
    if (moved)
        QCOMPARE(f.config.field(channel, RxFreq), QStringLiteral("401.00000"));
}

void ChannelEditorTest::deleteKeyAndDeleteChannel()
{
    Fixture f;
    f.addChannel(3, QStringLiteral("438.5"));
    f.editor.setCurrentCell(PowerColumn, 3);
    // deleteKey clears what the table shows, so the channel already counts as empty while hidden
    // fields keep their values.
    f.editor.deleteKey();
    QVERIFY(f.config.channel(3).isEmpty());
    QCOMPARE(f.config.field(3, Power), QString());
    QCOMPARE(f.config.field(3, TailElim), W.OnText); // the hidden part stays until the commit
    // The commit then clears the rest, leaving a default-constructed record.
    f.editor.sendallcell();
    QCOMPARE(f.config.channel(3), ChannelRecord{});

    f.addChannel(3, QStringLiteral("438.5"));
    // deleteChannel empties the current channel, still 3, at once without a commit.
    f.editor.deleteChannel();
    QCOMPARE(f.config.channel(3), ChannelRecord{});
}

void ChannelEditorTest::toneChoiceWritesTextAndPosition()
{
    Fixture f;
    f.addChannel(8, QStringLiteral("438.5"));
    // Expected texts come from the same list the editor indexes, built with this off text.
    const QStringList tones = toneCodeList(W.OffText);
    // Each choice writes the list entry as the tone text and its position, as decimal text, into
    // RxCode or TxCode.
    f.editor.setTone(8, RxToneColumn, 9);
    f.editor.setTone(8, TxToneColumn, 160);
    QCOMPARE(f.config.field(8, RxTone), tones.at(9));
    QCOMPARE(f.config.field(8, RxCode), QStringLiteral("9"));
    QCOMPARE(f.config.field(8, TxTone), tones.at(160));
    QCOMPARE(f.config.field(8, TxCode), QStringLiteral("160"));
    // ToneCodeCount is one past the last position, so this choice leaves the code at 9.
    f.editor.setTone(8, RxToneColumn, ToneCodeCount);
    QCOMPARE(f.config.field(8, RxCode), QStringLiteral("9"));
}

void ChannelEditorTest::autoAddFirstPress()
{
    Fixture f;
    // The spy records each selectionRequested emission with its column and channel arguments.
    QSignalSpy selection(&f.editor, &ChannelEditor::selectionRequested);
    // With nothing committed, the press adds channel 1 at the bottom of the 400-470 band and asks
    // for its receive frequency cell to be selected.
    f.editor.autoAddPress();
    QVERIFY(f.editor.isAutoAdding());
    // The press sets suppressToggle so that the click which may follow does not toggle a cell.
    QVERIFY(f.editor.suppressToggle());
    QCOMPARE(f.config.channel(1), newChannel(QStringLiteral("400.00000")));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.at(0).at(0).value<ChannelColumn>(), RxFreqColumn);
    QCOMPARE(selection.at(0).at(1).toInt(), 1);
    f.editor.autoAddRelease();
    QVERIFY(!f.editor.isAutoAdding());

    // On a channel typed but not committed, the press commits it.
    f.editor.setCurrentCell(RxFreqColumn, 20);
    f.config.setField(20, RxFreq, QStringLiteral("435"));
    // A press and release on a typed channel only commit it; no channel is added after it.
    f.editor.autoAddPress();
    f.editor.autoAddRelease();
    QCOMPARE(f.config.channel(20), newChannel(QStringLiteral("435.00000")));
    QVERIFY(f.config.channel(21).isEmpty());
}

void ChannelEditorTest::autoAddStepsWrapsAndStopsAt199()
{
    Fixture f;
    // 469.975 is the last 25 kHz step below 470.
    f.addChannel(196, QStringLiteral("469.975"));
    f.config.setField(197, Alias, QStringLiteral("OLD")); // an existing channel there is overwritten
    f.addChannel(197, QStringLiteral("401"));
    f.editor.setCurrentCell(RxFreqColumn, 196);
    // The press writes the channel after the current one at one 25 kHz step up, 470.00000,
    // overwriting both the alias OLD and the committed 401 there.
    f.editor.autoAddPress();
    QCOMPARE(f.config.channel(197), newChannel(QStringLiteral("470.00000")));
    // Each tick adds one more channel; past 470 the frequency wraps to the band bottom, 400.00000,
    // then steps to 400.02500.
    f.editor.autoAddTick();
    QCOMPARE(f.config.channel(198), newChannel(QStringLiteral("400.00000")));
    f.editor.autoAddTick();
    QCOMPARE(f.config.channel(199), newChannel(QStringLiteral("400.02500")));
    QCOMPARE(f.editor.currentCell().channel, 199);
    const ChannelRecord last = f.config.channel(199);
    // At channel 199 neither a tick nor a new press writes a record or moves the current cell.
    f.editor.autoAddTick();
    f.editor.autoAddPress();
    QCOMPARE(f.editor.currentCell().channel, 199);
    QCOMPARE(f.config.channel(199), last);
    f.editor.autoAddRelease();
}

void ChannelEditorTest::autoAddStaysInBand1WhenBand2IsSelected()
{
    Fixture f;
    f.config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("136-174MHz"));
    // With Band at index 0, commits clamp into 136-174 as checked next, yet auto-add still starts
    // at 400.00000 from the BAND_Rx range.
    f.config.setList(ListId::Band, 0);
    f.addChannel(1, QStringLiteral("438.5"));
    QCOMPARE(f.config.field(1, RxFreq), QStringLiteral("173.97500"));
    f.editor.setCurrentCell(RxFreqColumn, 10);
    f.editor.autoAddPress();
    f.editor.autoAddTick();
    f.editor.autoAddRelease();
    QCOMPARE(f.config.field(10, RxFreq), QStringLiteral("400.00000"));
    QCOMPARE(f.config.field(11, RxFreq), QStringLiteral("400.02500"));
}

void ChannelEditorTest::autoAddWithoutReadableBandDoesNothing()
{
    // No band list is selected here, so no band is readable.
    RadioConfig config;
    config.setValueTexts(W);
    ChannelEditor editor(config);
    // Without a band, press, tick and release add no channel.
    editor.autoAddPress();
    editor.autoAddTick();
    editor.autoAddRelease();
    QVERIFY(config.channel(1).isEmpty());
    QVERIFY(config.channel(2).isEmpty());
    // A commit still works: 438.5031 is snapped to 438.50500 and given the defaults, but not
    // clamped.
    config.setField(1, RxFreq, QStringLiteral("438.5031"));
    editor.sendallcell();
    QCOMPARE(config.channel(1), newChannel(QStringLiteral("438.50500")));
    // Even with channel 1 committed, a press adds nothing while no band is known.
    editor.autoAddPress();
    editor.autoAddRelease();
    QVERIFY(config.channel(2).isEmpty());
}

void ChannelEditorTest::typedFrequencyIsKeptWhileNoBandIsKnown()
{
    RadioConfig config;
    config.setValueTexts(W);
    ChannelEditor editor(config);
    // Emitted when a commit keeps a typed frequency because no band is known.
    QSignalSpy unknown(&editor, &ChannelEditor::frequencyKeptWithoutBand);
    config.setField(1, RxFreq, QStringLiteral("4385"));
    editor.sendallcell();
    // 4385 stays as 4385.0000, the unclamped form, and the signal fires once.
    QCOMPARE(config.channel(1), newChannel(QStringLiteral("4385.0000")));
    QCOMPARE(unknown.count(), 1);
    editor.sendallcell(); // a committed frequency is not typed again
    QCOMPARE(unknown.count(), 1);

    // Once a band is readable the same text on channel 2 is clamped and the signal stays silent.
    config.selectOrAppend(ListId::BAND_Rx, Band400);
    editor.setCurrentCell(RxFreqColumn, 2);
    config.setField(2, RxFreq, QStringLiteral("4385"));
    editor.sendallcell();
    QCOMPARE(config.field(2, RxFreq), QStringLiteral("469.97500"));
    QCOMPARE(unknown.count(), 1);
}

void ChannelEditorTest::frequencyKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("accepted");
    // Digits and backspace are accepted; a point is accepted only after exactly three characters
    // and only once.
    QTest::newRow("digit") << QString() << QChar(u'7') << true;
    QTest::newRow("backspace") << QStringLiteral("43") << QChar(u'\b') << true;
    QTest::newRow("first character dot") << QString() << QChar(u'.') << false;
    QTest::newRow("second character dot") << QStringLiteral("4") << QChar(u'.') << false;
    QTest::newRow("third character dot") << QStringLiteral("43") << QChar(u'.') << false;
    QTest::newRow("dot after three") << QStringLiteral("438") << QChar(u'.') << true;
    QTest::newRow("second dot") << QStringLiteral("438.5") << QChar(u'.') << false;
    // Letters and commas are refused even where a point would be accepted.
    QTest::newRow("letter") << QStringLiteral("438") << QChar(u'a') << false;
    QTest::newRow("comma") << QStringLiteral("438") << QChar(u',') << false;
}

void ChannelEditorTest::frequencyKeys()
{
    QFETCH(QString, text);
    QFETCH(QChar, key);
    QFETCH(bool, accepted);
    // A static check on the text typed so far and the next key, needing no editor or config.
    QCOMPARE(ChannelEditor::acceptsFrequencyKey(text, key), accepted);
}

void ChannelEditorTest::insertChannel_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("inserted");
    QTest::addColumn<QStringList>("after");
    // Three committed channels with aliases, so a shift shows in both number and alias.
    const QStringList three{"1:438.50000:A", "2:439.00000:B", "3:440.00000:C"};
    // Inserting at channel 1 moves it and every later channel up by one number.
    QTest::newRow("at the first") << three << 1 << true
                                  << QStringList{"2:438.50000:A", "3:439.00000:B", "4:440.00000:C"};
    QTest::newRow("in the middle") << three << 2 << true
                                   << QStringList{"1:438.50000:A", "3:439.00000:B", "4:440.00000:C"};
    // Inserting at an empty channel still shifts every later channel, here 10 to 11.
    QTest::newRow("at an empty channel") << three + QStringList{"10:445.00000:D"} << 5 << true
                                         << three + QStringList{"11:445.00000:D"};
    // A channel at 198 moves into 199 when 199 is free.
    QTest::newRow("channel 198 moves to 199") << QStringList{"198:438.50000"} << 198 << true << QStringList{"199:438.50000"};
    // Inserting at an empty 199 needs no shift and still reports success.
    QTest::newRow("at channel 199, empty") << three << 199 << true << three;
    // When 199 is in use nothing can shift into it, so the insert is refused and nothing moves.
    QTest::newRow("channel 199 in use") << three + QStringList{"199:450.00000"} << 2 << false
                                        << three + QStringList{"199:450.00000"};
}

void ChannelEditorTest::insertChannel()
{
    QFETCH(QStringList, before);
    QFETCH(int, current);
    QFETCH(bool, inserted);
    QFETCH(QStringList, after);
    Fixture f;
    layOut(f, before);
    f.editor.setCurrentCell(AliasColumn, current);
    QCOMPARE(f.editor.insertChannel(), inserted);
    QCOMPARE(layout(f.config), after);
    // The current cell keeps its column and number, and the inserted slot is left as an empty
    // record.
    QCOMPARE(f.editor.currentCell(), (CurrentCell{AliasColumn, current}));
    if (inserted)
        QVERIFY(f.config.channel(current) == ChannelRecord());
}

void ChannelEditorTest::sortChannels_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // Channels are ordered by receive frequency read as a number, then packed from channel 1 so
    // gaps close.
    QTest::newRow("by receive frequency, gaps closed")
        << QStringList{"3:439.12500", "5:145.50000", "9:438.50000"}
        << QStringList{"1:145.50000", "2:438.50000", "3:439.12500"};
    // Equal frequencies keep their former order, B before A before C, so the sort is stable.
    QTest::newRow("the same frequency keeps its order")
        << QStringList{"1:439.00000:B", "2:438.00000", "4:439.00000:A", "7:439.00000:C"}
        << QStringList{"1:438.00000", "2:439.00000:B", "3:439.00000:A", "4:439.00000:C"};
    // "1x" cannot be read as a frequency and goes after every readable one.
    QTest::newRow("a frequency that cannot be read goes last")
        << QStringList{"1:1x", "2:438.00000", "199:137.00000"}
        << QStringList{"1:137.00000", "2:438.00000", "3:1x"};
    // An empty table stays empty.
    QTest::newRow("nothing to sort") << QStringList() << QStringList();
}

void ChannelEditorTest::sortChannels()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    Fixture f;
    layOut(f, before);
    f.editor.sortChannels();
    QCOMPARE(layout(f.config), after);
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application; the moc include supplies the
// Q_OBJECT code for the class in this file.
QTEST_GUILESS_MAIN(ChannelEditorTest)
#include "ChannelEditor_test.moc"
