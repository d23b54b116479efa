/*
 * Tests how the single-channel page turns a channel record of RadioConfig into a SingleChannelView
 * and writes its edits back. Each test builds a Fixture in which the page works through the same
 * ChannelEditor that edits the config, so a change made through any of the three is seen by the
 * others. refresh() reads a channel and also writes repaired values back to the record. The
 * setters change the record only once the channel has a receive frequency. leaveChannel() formats
 * or commits the cell the editor stands on.
 */
#include "model/ChannelEditor.h"
#include "model/RadioConfig.h"
#include "model/SingleChannelEditor.h"
#include "model/ToneCode.h"

#include <QtTest>

namespace {

// Value words of the simplified Chinese texts, used both by the config and by every expected field
// text below, so the two must match.
const ValueTexts W = ValueTexts::simplifiedChinese();

// Members are built in declaration order, so the editor finds the config and the page finds the
// editor already constructed.
struct Fixture {
    RadioConfig config;
    ChannelEditor editor{config};
    SingleChannelEditor page{editor};

    Fixture()
    {
        // The expected words in every test are taken from W, so the config has to write the same
        // words.
        config.setValueTexts(W);
        // Both band receive lists get a selected range before any channel is made, so frequencies
        // typed into channels have a range to be fitted into.
        config.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
        config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("400-470MHz"));
    }

    // Creates channel n as a user would: the editor stands on its receive-frequency cell, the raw
    // text goes into the record, and sendallcell() commits it, so 438.5 reads back as 438.50000
    // with the new-channel defaults filled in.
    void addChannel(int n, const QString &rxFreq)
    {
        editor.setCurrentCell(RxFreqColumn, n);
        config.setField(n, RxFreq, rxFreq);
        editor.sendallcell();
    }
};

} // namespace

class SingleChannelEditorTest : public QObject {
    Q_OBJECT
private slots:
    void emptyChannelShowsTheNewChannelDefaults();
    void viewOfAFilledChannel_data();
    void viewOfAFilledChannel();
    void refreshWritesBack();
    void unreadableToneCodeIsShownAsOffAndKept_data();
    void unreadableToneCodeIsShownAsOffAndKept();
    void listsAndChecksChangeOnlyFilledChannels();
    void leavingAChannelNormalisesOrCommits();
};

// A channel without a receive frequency shows the defaults a new channel would get, while
// refresh() leaves its record empty instead of writing those defaults in.
void SingleChannelEditorTest::emptyChannelShowsTheNewChannelDefaults()
{
    Fixture f;
    f.editor.setCurrentChannel(9);
    const SingleChannelView v = f.page.refresh();
    QVERIFY(!v.filled);
    QCOMPARE(v.rxTone.position, 0);
    QCOMPARE(v.power, 1);
    QCOMPARE(v.bandwidth, 1);
    QCOMPARE(v.voiceMode, 0);
    // The checks are compared in ChannelCheck order, and the two true entries are the only ones a
    // new channel has switched on.
    const std::array<bool, ChannelCheckCount> checks{false, true, true, false, false, false, false};
    QCOMPARE(v.checks, checks);
    QCOMPARE(f.config.channel(9), ChannelRecord{});
}

// The same channel is checked in both communication modes, and only the VOX availability is
// expected to differ.
void SingleChannelEditorTest::viewOfAFilledChannel_data()
{
    QTest::addColumn<int>("commMode");
    QTest::addColumn<bool>("voxEnabled");
    QTest::newRow("single head") << CommModeSingleHead << false;
    QTest::newRow("dual head") << CommModeDualHead << true;
}

void SingleChannelEditorTest::viewOfAFilledChannel()
{
    QFETCH(int, commMode);
    QFETCH(bool, voxEnabled);
    Fixture f;
    f.config.setCommMode(commMode);
    f.addChannel(4, QStringLiteral("438.5"));
    // setTone takes a list position, and the view reports that same position back as 70.
    f.editor.setTone(4, TxToneColumn, 70);
    f.config.setField(4, Power, W.LowText);
    f.config.setField(4, VoiceMode, W.ScramblerText);
    f.config.setField(4, BusyLock, W.OnText);
    const SingleChannelView v = f.page.view();
    QVERIFY(v.filled);
    QCOMPARE(v.rxFreq, QStringLiteral("438.50000"));
    QCOMPARE(v.txTone.position, 70);
    // Power and voice mode are shown as list positions: the low word is position 0 and the
    // scrambler word is position 2.
    QCOMPARE(v.power, 0);
    QCOMPARE(v.bandwidth, 1);
    QCOMPARE(v.voiceMode, 2);
    QVERIFY(v.checks[size_t(ChannelCheck::BusyLock)]);
    QVERIFY(!v.checks[size_t(ChannelCheck::Vox)]);
    QCOMPARE(v.voxEnabled, voxEnabled);
}

// refresh() repairs the fields it can read and keeps the ones it cannot. An empty scan flag
// becomes on, and a tone text that disagrees with its code is replaced by the entry for code 0,
// which is off. An unknown power word becomes low. An unknown voice mode shows as -1 and stays as
// it was typed.
void SingleChannelEditorTest::refreshWritesBack()
{
    Fixture f;
    f.addChannel(6, QStringLiteral("438.5"));
    ChannelRecord r = f.config.channel(6);
    r[ScanAdd].clear();             // empty counts as on
    r[RxTone] = QStringLiteral("x"); // disagrees with RxCode "0"
    r[Power] = QStringLiteral("High");
    r[VoiceMode] = QStringLiteral("?");
    f.config.setChannel(6, r);
    const SingleChannelView v = f.page.refresh();
    QCOMPARE(v.voiceMode, -1);
    QCOMPARE(f.config.field(6, ScanAdd), W.OnText);
    QCOMPARE(f.config.field(6, RxTone), W.OffText);
    QCOMPARE(f.config.field(6, Power), W.LowText);
    QCOMPARE(f.config.field(6, VoiceMode), QStringLiteral("?"));
}

// Three ways a code can fail to name one of the 266 list entries (positions 0 to 265): it is not a
// number, it is past the end, or it is negative.
void SingleChannelEditorTest::unreadableToneCodeIsShownAsOffAndKept_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("not a number") << QStringLiteral("abc");
    QTest::newRow("beyond the list") << QStringLiteral("266");
    QTest::newRow("negative") << QStringLiteral("-1");
}

// An unreadable receive code shows as position 0 with the unreadable flag set, and refresh() keeps
// both the code and the tone text, so nothing the page cannot read is lost. The transmit side
// stays readable.
void SingleChannelEditorTest::unreadableToneCodeIsShownAsOffAndKept()
{
    QFETCH(QString, code);
    Fixture f;
    f.addChannel(2, QStringLiteral("438.5"));
    f.config.setField(2, RxTone, QStringLiteral("67.0"));
    f.config.setField(2, RxCode, code);
    const SingleChannelView v = f.page.refresh();
    QCOMPARE(v.rxTone.position, 0);
    QVERIFY(v.rxTone.unreadable);
    QVERIFY(!v.txTone.unreadable);
    QCOMPARE(f.config.field(2, RxCode), code);
    QCOMPARE(f.config.field(2, RxTone), QStringLiteral("67.0"));
}

// On an empty channel the setters change nothing. Once the channel has a frequency, each setter
// writes its own field, and a tone position writes both the code and the text found at that
// position in the list.
void SingleChannelEditorTest::listsAndChecksChangeOnlyFilledChannels()
{
    Fixture f;
    f.editor.setCurrentChannel(3);
    f.page.setPower(0);
    f.page.setTone(RxToneColumn, 9);
    f.page.setCheck(ChannelCheck::BusyLock, true);
    QCOMPARE(f.config.channel(3), ChannelRecord{});

    f.addChannel(3, QStringLiteral("438.5"));
    f.page.setPower(0);
    f.page.setBandwidth(0);
    f.page.setVoiceMode(1);
    f.page.setTone(RxToneColumn, 9);
    f.page.setCheck(ChannelCheck::BusyLock, true);
    f.page.setCheck(ChannelCheck::TailElim, false);
    QCOMPARE(f.config.field(3, Power), W.LowText);
    QCOMPARE(f.config.field(3, Bandwidth), W.NarrowText);
    QCOMPARE(f.config.field(3, VoiceMode), W.CompText);
    QCOMPARE(f.config.field(3, RxCode), QStringLiteral("9"));
    QCOMPARE(f.config.field(3, RxTone), toneCodeList(W.OffText).at(9));
    QCOMPARE(f.config.field(3, BusyLock), W.OnText);
    QCOMPARE(f.config.field(3, TailElim), W.OffText);

    // VOX follows TailElim being set, not the receive frequency.
    f.config.setField(3, TailElim, QString());
    // With TailElim emptied, switching VOX on is refused and the field stays off, even though the
    // receive frequency is still set.
    f.page.setCheck(ChannelCheck::Vox, true);
    QCOMPARE(f.config.field(3, Vox), W.OffText);
}

// Leaving a filled channel formats its edited transmit frequency. Leaving an empty channel whose
// receive frequency was just typed commits it as a new channel: the receive frequency is copied to
// transmit and the tone is set to off.
void SingleChannelEditorTest::leavingAChannelNormalisesOrCommits()
{
    Fixture f;
    f.addChannel(5, QStringLiteral("438.5"));
    f.editor.setCurrentCell(TxFreqColumn, 5);
    f.config.setField(5, TxFreq, QStringLiteral("439.1"));
    f.page.leaveChannel();
    QCOMPARE(f.config.field(5, TxFreq), QStringLiteral("439.10000"));

    f.editor.setCurrentCell(RxFreqColumn, 6);
    f.config.setField(6, RxFreq, QStringLiteral("440"));
    f.page.leaveChannel();
    QCOMPARE(f.config.field(6, TxFreq), QStringLiteral("440.00000"));
    QCOMPARE(f.config.field(6, RxTone), W.OffText);
}

QTEST_GUILESS_MAIN(SingleChannelEditorTest)
#include "SingleChannelEditor_test.moc"
