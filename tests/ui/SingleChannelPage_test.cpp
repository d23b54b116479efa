/*
 * Qt Test cases drive a SingleChannelPage that shows one channel of a RadioConfig through a shared
 * ChannelEditor, with a ChannelTableModel on the same model. Typed values reach the model at once
 * but are normalised only on Return or when the page leaves the channel. An empty channel offers
 * only its receive-frequency edit. Checks read the widgets, the model fields and the table, so
 * page, editor and table are shown to agree. Cases set the model up through the Fixture before
 * showPage, then act with keys, clicks and setChannel.
 */
#include "model/ChannelEditor.h"
#include "model/ChannelTableModel.h"
#include "model/RadioConfig.h"
#include "model/ToneCode.h"
#include "ui/SingleChannelPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// The simplified Chinese value texts are installed into the model and also serve as the expected
// strings.
const ValueTexts W = ValueTexts::simplifiedChinese();
// The check boxes and lists that stay disabled while the channel is empty.
const char *const CheckNames[] = {"BusyLock", "ScanAdd", "TailElim", "DtmfOn", "ShowAlias", "PttIdOn", "Vox"};
const char *const ListNames[] = {"rxTone", "txTone", "power", "bandwidth", "voiceMode"};

// config comes first so the editor, the table and the page are all built on a live model and
// destroyed before it.
struct Fixture {
    RadioConfig config;
    ChannelEditor editor{config};
    ChannelTableModel table{config};
    SingleChannelPage page{config, editor};

    Fixture()
    {
        config.setValueTexts(W);
        config.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
        // Every case runs with 400-470MHz selected in both receive band lists.
        config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("400-470MHz"));
    }
    // Kept apart from the constructor so cases can prepare the model before the page first shows.
    void showPage()
    {
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
    }
    template <typename T> T *control(const char *name) const { return page.findChild<T *>(QString::fromLatin1(name)); }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    QComboBox *list(const char *name) const { return control<QComboBox>(name); }
    QCheckBox *check(const char *name) const { return control<QCheckBox>(name); }
    QSpinBox *spin() const { return control<QSpinBox>("channelNumber"); }
    // Writes "438.5" into channel n's receive cell, and sendallcell turns it into a full channel;
    // afterwards the page shows "438.50000".
    void addChannel(int n)
    {
        editor.setCurrentCell(RxFreqColumn, n);
        config.setField(n, RxFreq, QStringLiteral("438.5"));
        editor.sendallcell();
    }
    // Clicks where the style draws the box's indicator: the caption's width,
    // and so the box's centre, depends on the fonts installed.
    static void clickIndicator(QCheckBox *box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        // SE_CheckBoxIndicator gives the indicator's rectangle for this style.
        QTest::mouseClick(box, Qt::LeftButton, {}, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
    }
    void typeInto(QLineEdit *e, const QString &keys)
    {
        e->setFocus();
        QTest::keyClicks(e, keys);
    }
};

} // namespace

class SingleChannelPageTest : public QObject {
    Q_OBJECT
private slots:
    void emptyChannelOffersOnlyTheReceiveEdit();
    void typingAFrequencyAndEnterCreatesTheChannel();
    void voxFollowsTheCommunicationMode_data();
    void voxFollowsTheCommunicationMode();
    void tenthReceiveToneReachesTheTable();
    void leavingAChannelNormalisesItsTypedTransmitFrequency();
    void busyLockSurvivesMovingAwayAndBack();
    void unreadableToneCodeIsMarked();
    void tableClickMovesThePage();
    void aliasIsUpperCaseAndFiltered();
};

void SingleChannelPageTest::emptyChannelOffersOnlyTheReceiveEdit()
{
    Fixture f;
    f.showPage();
    QVERIFY(f.edit("rxFreq")->isEnabled());
    QVERIFY(f.edit("rxFreq")->text().isEmpty());
    QVERIFY(!f.edit("txFreq")->isEnabled());
    QVERIFY(!f.edit("alias")->isEnabled());
    for (const char *name : ListNames)
        QVERIFY2(!f.list(name)->isEnabled(), name);
    for (const char *name : CheckNames)
        QVERIFY2(!f.check(name)->isEnabled(), name);
    // Defaults are shown even while the controls are disabled: no tone, High power, Wide
    // bandwidth, scan add and tail elimination on.
    QCOMPARE(f.list("rxTone")->currentIndex(), 0);
    QCOMPARE(f.list("power")->currentText(), W.HighText);
    QCOMPARE(f.list("bandwidth")->currentText(), W.WideText);
    QCOMPARE(f.list("voiceMode")->currentIndex(), 0);
    QVERIFY(f.check("ScanAdd")->isChecked());
    QVERIFY(f.check("TailElim")->isChecked());
    QVERIFY(!f.check("BusyLock")->isChecked());
    QVERIFY(!f.check("Vox")->isChecked());
}

void SingleChannelPageTest::typingAFrequencyAndEnterCreatesTheChannel()
{
    Fixture f;
    f.showPage();
    f.typeInto(f.edit("rxFreq"), QStringLiteral("438.5"));
    // Typing stores the raw text at once.
    QCOMPARE(f.config.field(1, RxFreq), QStringLiteral("438.5"));
    QTest::keyClick(f.edit("rxFreq"), Qt::Key_Return);
    // Return normalises to five decimals, copies it to TxFreq and fills the channel's defaults,
    // which enables the remaining controls.
    QCOMPARE(f.config.field(1, RxFreq), QStringLiteral("438.50000"));
    QCOMPARE(f.config.field(1, TxFreq), QStringLiteral("438.50000"));
    QCOMPARE(f.config.field(1, RxTone), W.OffText);
    QCOMPARE(f.config.field(1, TailElim), W.OnText);
    QCOMPARE(f.edit("rxFreq")->text(), QStringLiteral("438.50000"));
    QCOMPARE(f.edit("txFreq")->text(), QStringLiteral("438.50000"));
    QVERIFY(f.edit("txFreq")->isEnabled());
    for (const char *name : ListNames)
        QVERIFY2(f.list(name)->isEnabled(), name);
    QVERIFY(f.check("BusyLock")->isEnabled());
    QVERIFY(f.check("ScanAdd")->isChecked());
}

void SingleChannelPageTest::voxFollowsTheCommunicationMode_data()
{
    QTest::addColumn<int>("commMode");
    QTest::addColumn<bool>("enabled");
    // Vox is enabled only in dual-head mode and only for a channel that exists; channel 3 was
    // never added, so it stays disabled in both rows.
    QTest::newRow("single head") << CommModeSingleHead << false;
    QTest::newRow("dual head") << CommModeDualHead << true;
}

void SingleChannelPageTest::voxFollowsTheCommunicationMode()
{
    QFETCH(int, commMode);
    QFETCH(bool, enabled);
    Fixture f;
    f.addChannel(1);
    f.addChannel(2);
    f.config.setCommMode(commMode);
    f.showPage();
    QCOMPARE(f.check("Vox")->isEnabled(), enabled);
    f.page.setChannel(2);
    QCOMPARE(f.check("Vox")->isEnabled(), enabled);
    f.page.setChannel(3);
    QVERIFY(!f.check("Vox")->isEnabled());
    // The mode switched while the page is shown.
    f.page.setChannel(2);
    // Flipping the mode while the page is shown flips Vox at once.
    f.config.setCommMode(commMode == CommModeSingleHead ? CommModeDualHead : CommModeSingleHead);
    QCOMPARE(f.check("Vox")->isEnabled(), !enabled);
}

void SingleChannelPageTest::tenthReceiveToneReachesTheTable()
{
    Fixture f;
    f.addChannel(1);
    f.showPage();
    QComboBox *tones = f.list("rxTone");
    QCOMPARE(tones->count(), ToneCodeCount);
    tones->setFocus();
    // Index 8 plus Down selects index 9, the tenth tone; the model stores code "9" and its text,
    // and table cell (0, 2) shows the same text as the combo entry.
    tones->setCurrentIndex(8);
    QTest::keyClick(tones, Qt::Key_Down);
    QCOMPARE(f.config.field(1, RxCode), QStringLiteral("9"));
    QCOMPARE(f.config.field(1, RxTone), toneCodeList(W.OffText).at(9));
    QCOMPARE(f.table.index(0, 2).data().toString(), tones->itemText(9));
}

void SingleChannelPageTest::leavingAChannelNormalisesItsTypedTransmitFrequency()
{
    Fixture f;
    f.addChannel(1);
    f.showPage();
    f.typeInto(f.edit("txFreq"), QStringLiteral("9"));
    f.edit("txFreq")->selectAll();
    QTest::keyClicks(f.edit("txFreq"), QStringLiteral("439.1"));
    QCOMPARE(f.config.field(1, TxFreq), QStringLiteral("439.1"));
    // Stepping to channel 2 normalises channel 1's typed "439.1" to "439.10000"; channel 2 is
    // empty, so the receive edit clears.
    f.spin()->stepUp();
    QCOMPARE(f.config.field(1, TxFreq), QStringLiteral("439.10000"));
    QCOMPARE(f.editor.currentCell().channel, 2);
    QVERIFY(f.edit("rxFreq")->text().isEmpty());
}

void SingleChannelPageTest::busyLockSurvivesMovingAwayAndBack()
{
    Fixture f;
    f.addChannel(1);
    f.addChannel(2);
    f.page.setChannel(1);
    f.showPage();
    QCheckBox *busy = f.check("BusyLock");
    QVERIFY(!busy->isChecked());
    // Clicks where the style draws the indicator, not at the box's centre, which moves with the
    // caption's width.
    f.clickIndicator(busy);
    QCOMPARE(f.config.field(1, BusyLock), W.OnText);
    f.spin()->setValue(2);
    QVERIFY(!busy->isChecked());
    f.spin()->setValue(1);
    // The box is read back from each channel's own field, so channel 2 shows unchecked and channel
    // 1 checked again.
    QVERIFY(busy->isChecked());
}

void SingleChannelPageTest::unreadableToneCodeIsMarked()
{
    Fixture f;
    f.addChannel(1);
    // "x7" is not a tone code: the list falls back to index 0 and gains a tooltip, and showing it
    // leaves the stored text unchanged.
    f.config.setField(1, TxCode, QStringLiteral("x7"));
    f.showPage();
    QCOMPARE(f.list("txTone")->currentIndex(), 0);
    QVERIFY(!f.list("txTone")->toolTip().isEmpty());
    QVERIFY(f.list("rxTone")->toolTip().isEmpty());
    QCOMPARE(f.config.field(1, TxCode), QStringLiteral("x7"));
}

void SingleChannelPageTest::tableClickMovesThePage()
{
    Fixture f;
    f.addChannel(7);
    f.showPage();
    // A table click on channel 7's power cell moves the spin box to 7 and toggles power from High
    // to Low.
    f.editor.click(PowerColumn, 7);
    QCOMPARE(f.spin()->value(), 7);
    QCOMPARE(f.edit("rxFreq")->text(), QStringLiteral("438.50000"));
    // The click toggled the power; the page shows it at once.
    QCOMPARE(f.list("power")->currentText(), W.LowText);
}

void SingleChannelPageTest::aliasIsUpperCaseAndFiltered()
{
    Fixture f;
    f.addChannel(1);
    f.showPage();
    // Letters are upper-cased, '!' is dropped and the text is cut at six, so "ab!c-1234" becomes
    // "ABC-12"; the editor's current cell moves to the alias column of channel 1.
    f.typeInto(f.edit("alias"), QStringLiteral("ab!c-1234"));
    QCOMPARE(f.edit("alias")->text(), QStringLiteral("ABC-12"));
    QCOMPARE(f.config.field(1, Alias), QStringLiteral("ABC-12"));
    QCOMPARE(f.editor.currentCell(), (CurrentCell{AliasColumn, 1}));
}

QTEST_MAIN(SingleChannelPageTest)
#include "SingleChannelPage_test.moc"
