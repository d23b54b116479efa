/*
 * Drives the channel table page with real mouse and key events on a shown window. It checks the
 * grid's layout, the editors the page opens over cells (frequency line edit, tone list, alias
 * editor), and what each editor writes into RadioConfig through the ChannelEditor. Clicks land at
 * cell centres computed from the grid, and keys go to whichever widget holds the focus. The tests
 * check the record at each commit point: as text is typed, on Enter, on leaving a cell, and
 * through commitEditors().
 */
#include "model/ChannelEditor.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <numeric>

namespace {

// Simplified Chinese value words, from which the expected field texts are taken.
const ValueTexts W = ValueTexts::simplifiedChinese();

struct Fixture {
    RadioConfig config;
    ChannelEditor editor{config};
    ChannelTablePage page{config, editor};
    QTableView *grid = page.grid();

    // The page must be shown and active before any click or key, because type() and key() send to
    // the focused widget.
    Fixture()
    {
        config.setValueTexts(W);
        config.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
        config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("400-470MHz"));
        page.resize(780, 500);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
    }

    // Channels are numbered from 1 and grid rows from 0, so channel n is row n - 1.
    QRect cell(ChannelColumn column, int channel) const { return grid->visualRect(grid->model()->index(channel - 1, column)); }
    void click(ChannelColumn column, int channel) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(column, channel).center()); }
    // Keys go where the user's keys would: to the widget that has the focus.
    void type(const QString &keys)
    {
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // Makes channel n at 438.5 through the editor, the same way a typed and committed frequency
    // would.
    void addChannel(int n)
    {
        editor.setCurrentCell(RxFreqColumn, n);
        config.setField(n, RxFreq, QStringLiteral("438.5"));
        editor.sendallcell();
    }
};

} // namespace

class ChannelTablePageTest : public QObject {
    Q_OBJECT
private slots:
    void gridLayout_data();
    void gridLayout();
    void typingAFrequencyAndEnterCreatesTheChannel();
    void openEditorFollowsItsCellWhenTheGridWidens();
    void frequencyEditorRefusesMisplacedDots();
    void leavingACellCommitsIt();
    void commitBeforeACommandOnlyWhenTheEditorIsOpen_data();
    void commitBeforeACommandOnlyWhenTheEditorIsOpen();
    void clickTogglesButKeyboardMovesDoNot();
    void toneListWritesToneAndCode();
    void toneListOpensOnOneClickWithFifteenEntries();
    void aliasTypedOnTheGridIsUpperCase();
    void doubleClickOnMoreOpensTheChannelPage();
    void autoAddButtonAddsAtOnce();
};

void ChannelTablePageTest::gridLayout_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("application font") << 0;
    // A large font stands for one with wide, tall glyphs: the grid keeps its measures.
    QTest::newRow("large font") << 40;
}

// The base widths add up to 740 (30 + 72 + 73 + 72 + 73 + 7 × 60). In a wider viewport each column
// is scaled by filled / 740, so a 60-pixel column in a 1110-pixel viewport becomes 90, within one
// pixel for rounding.
void ChannelTablePageTest::gridLayout()
{
    QFETCH(int, pointSize);
    const QFont original = QApplication::font();
    // The application font is restored however the test ends, so the large font does not carry
    // into later rows.
    auto restore = qScopeGuard([&] { QApplication::setFont(original); });
    if (pointSize > 0) {
        QFont large = original;
        large.setPointSize(pointSize);
        QApplication::setFont(large);
    }
    Fixture f;
    const int widths[] = {30, 72, 73, 72, 73, 60, 60, 60, 60, 60, 60, 60};
    const auto columnWidths = [&f] {
        QList<int> shown;
        for (int c = 0; c < 12; ++c)
            shown << f.grid->columnWidth(c);
        return shown;
    };
    // At its narrowest the grid has the base widths; wider, every column
    // grows alike and together they fill the grid.
    for (int width : {0, 1100}) {
        f.page.resize(width, 500);
        // A page width of 0 leaves the viewport at its smallest, so 740 is expected there.
        const int filled = std::max(f.grid->viewport()->width(), 740);
        const QList<int> shown = columnWidths();
        QCOMPARE(std::accumulate(shown.begin(), shown.end(), 0), filled);
        for (int c = 0; c < 12; ++c)
            QVERIFY2(std::abs(shown.at(c) - widths[c] * filled / 740.0) <= 1, qPrintable(QString::number(c)));
    }
    // With the application font, the page shrunk to width 0 still keeps a viewport exactly 740
    // wide.
    if (pointSize == 0) {
        f.page.resize(0, 500);
        QCOMPARE(f.grid->viewport()->width(), 740);
    }
    // There are 199 rows numbered 1 to 199, the last column shows >>, and no editor is visible
    // until a cell is clicked.
    QCOMPARE(f.grid->rowHeight(0), 20);
    QCOMPARE(f.grid->model()->rowCount(), 199);
    QCOMPARE(f.grid->model()->index(198, 0).data().toString(), QStringLiteral("199"));
    QCOMPARE(f.grid->model()->index(5, 11).data().toString(), QStringLiteral(">>"));
    QVERIFY(!f.page.frequencyEditor()->isVisible());
    QVERIFY(!f.page.toneList()->isVisible());
    QVERIFY(!f.page.aliasEditor()->isVisible());
}

// Typed digits reach the record at once. Enter commits them: 4385 comes back as 469.97500, the
// transmit frequency is copied and the new-channel power is set. The editor stays open and shows
// the committed text.
void ChannelTablePageTest::typingAFrequencyAndEnterCreatesTheChannel()
{
    Fixture f;
    f.click(RxFreqColumn, 1);
    QLineEdit *edit = f.page.frequencyEditor();
    QVERIFY(edit->isVisible());
    // The editor sits 3 pixels right of and 2 below the cell's top-left corner.
    QCOMPARE(edit->pos(), f.cell(RxFreqColumn, 1).topLeft() + QPoint(3, 2));
    f.type(QStringLiteral("4385"));
    QCOMPARE(f.config.field(1, RxFreq), QStringLiteral("4385"));
    f.key(Qt::Key_Return);
    QCOMPARE(f.config.field(1, RxFreq), QStringLiteral("469.97500"));
    QCOMPARE(f.config.field(1, TxFreq), QStringLiteral("469.97500"));
    QCOMPARE(f.config.field(1, Power), W.HighText);
    QCOMPARE(f.grid->model()->index(0, 3).data().toString(), QStringLiteral("469.97500"));
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("469.97500"));
}

// Resizing widens the columns. The open editor follows its cell, keeps an inset of 3,2 at the top
// left and 1,1 at the bottom right, and keeps its unfinished text.
void ChannelTablePageTest::openEditorFollowsItsCellWhenTheGridWidens()
{
    Fixture f;
    f.addChannel(2);
    f.click(TxFreqColumn, 2);
    f.type(QStringLiteral("43"));
    f.page.resize(1200, 600);
    QLineEdit *edit = f.page.frequencyEditor();
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->geometry(), f.cell(TxFreqColumn, 2).adjusted(3, 2, -1, -1));
    QCOMPARE(edit->text(), QStringLiteral("43"));
}

void ChannelTablePageTest::frequencyEditorRefusesMisplacedDots()
{
    Fixture f;
    f.click(RxFreqColumn, 3);
    f.type(QStringLiteral(".4.3.8.a.5"));
    QCOMPARE(f.page.frequencyEditor()->text(), QStringLiteral("438.5"));
    QCOMPARE(f.config.field(3, RxFreq), QStringLiteral("438.5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("4x5"));
    QTest::keyClick(f.page.frequencyEditor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.page.frequencyEditor()->text(), QStringLiteral("438.5"));
}

// Clicking another cell commits the one being edited: 435.0062 becomes 435.00625 and the new
// channel's scan flag is on. The cell that was only visited stays empty.
void ChannelTablePageTest::leavingACellCommitsIt()
{
    Fixture f;
    f.click(RxFreqColumn, 3);
    f.type(QStringLiteral("435.0062"));
    f.click(RxFreqColumn, 4);
    QCOMPARE(f.config.field(3, RxFreq), QStringLiteral("435.00625"));
    QCOMPARE(f.config.field(3, ScanAdd), W.OnText);
    QVERIFY(f.config.channel(4).isEmpty());
}

void ChannelTablePageTest::commitBeforeACommandOnlyWhenTheEditorIsOpen_data()
{
    QTest::addColumn<bool>("editorOpen");
    QTest::addColumn<QString>("expected");
    // A channel of the other band, loaded or read, with nobody editing it.
    QTest::newRow("editor closed") << false << QStringLiteral("145.00000");
    // The user opened the cell: the commit pulls the frequency into the band.
    QTest::newRow("editor open") << true << QStringLiteral("400.00000");
}

// addChannel leaves the editor on channel 1's receive cell in both rows. commitEditors() pulls
// 145.00000 into the band only when the frequency editor was open, and it closes the editor.
void ChannelTablePageTest::commitBeforeACommandOnlyWhenTheEditorIsOpen()
{
    QFETCH(bool, editorOpen);
    QFETCH(QString, expected);
    Fixture f;
    f.addChannel(1);
    f.config.setField(1, RxFreq, QStringLiteral("145.00000"));
    if (editorOpen)
        f.click(RxFreqColumn, 1);
    QCOMPARE(f.editor.currentCell(), (CurrentCell{RxFreqColumn, 1}));
    QCOMPARE(f.page.frequencyEditor()->isVisible(), editorOpen);
    f.page.commitEditors();
    QCOMPARE(f.config.field(1, RxFreq), expected);
    QVERIFY(!f.page.frequencyEditor()->isVisible());
}

// A click on power or bandwidth toggles it. The Left arrow only moves the current cell, so power
// stays High after the move and the next click toggles it to Low.
void ChannelTablePageTest::clickTogglesButKeyboardMovesDoNot()
{
    Fixture f;
    f.addChannel(1);
    f.click(PowerColumn, 1);
    QCOMPARE(f.config.field(1, Power), W.LowText);
    f.click(PowerColumn, 1);
    QCOMPARE(f.config.field(1, Power), W.HighText);
    f.click(BandwidthColumn, 1);
    QCOMPARE(f.config.field(1, Bandwidth), W.NarrowText);
    f.key(Qt::Key_Left);
    QCOMPARE(f.editor.currentCell(), (CurrentCell{PowerColumn, 1}));
    QCOMPARE(f.config.field(1, Power), W.HighText);
    f.click(PowerColumn, 1);
    QCOMPARE(f.config.field(1, Power), W.LowText);
}

// The tone list holds all 266 entries and opens on the channel's current one, position 0. Down
// moves to 63.0 and writes both the receive tone and its code 1, leaving the transmit code at 0.
void ChannelTablePageTest::toneListWritesToneAndCode()
{
    Fixture f;
    f.addChannel(2);
    f.click(RxToneColumn, 2);
    QComboBox *tones = f.page.toneList();
    QVERIFY(tones->isVisible());
    QCOMPARE(tones->count(), 266);
    QCOMPARE(tones->currentIndex(), 0);
    QTest::keyClick(tones, Qt::Key_Down);
    QCOMPARE(f.config.field(2, RxTone), QStringLiteral("63.0"));
    QCOMPARE(f.config.field(2, RxCode), QStringLiteral("1"));
    QCOMPARE(f.config.field(2, TxCode), QStringLiteral("0"));
}

void ChannelTablePageTest::toneListOpensOnOneClickWithFifteenEntries()
{
    // The window's own style, which would otherwise drop the whole list down the screen.
    QApplication::setStyle(QStringLiteral("Fusion"));
    Fixture f;
    f.addChannel(2);
    f.addChannel(3);
    f.click(TxToneColumn, 3);
    QComboBox *tones = f.page.toneList();
    QCOMPARE(tones->maxVisibleItems(), 15);
    QAbstractItemView *popup = tones->view();
    QTRY_VERIFY(popup->isVisible());
    // The popup viewport's height divided by one row's height gives the number of rows shown.
    QCOMPARE(qRound(double(popup->viewport()->height()) / popup->sizeHintForRow(0)), 15);

    // Down then Return picks the entry after off and closes the popup.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(f.config.field(3, TxTone), QStringLiteral("63.0"));
    QCOMPARE(f.config.field(3, TxCode), QStringLiteral("1"));

    // Moving onto a tone cell by keyboard shows the list without dropping it down.
    f.click(RxFreqColumn, 2);
    f.key(Qt::Key_Right);
    QVERIFY(tones->isVisible());
    // A short wait gives a delayed popup time to appear before its absence is checked.
    QTest::qWait(50);
    QVERIFY(!popup->isVisible());
}

void ChannelTablePageTest::aliasTypedOnTheGridIsUpperCase()
{
    Fixture f;
    f.addChannel(1);
    f.click(AliasColumn, 1);
    QVERIFY(f.page.aliasEditor()->isVisible());
    f.type(QStringLiteral("a!b-7"));
    QCOMPARE(f.config.field(1, Alias), QStringLiteral("AB-7"));
    f.key(Qt::Key_Return);
    QVERIFY(!f.page.aliasEditor()->isVisible());
}

// A double click on channel 5's >> cell emits one request that carries the channel number 5.
void ChannelTablePageTest::doubleClickOnMoreOpensTheChannelPage()
{
    Fixture f;
    QSignalSpy spy(&f.page, &ChannelTablePage::channelPageRequested);
    QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, f.cell(MoreColumn, 5).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 5);
}

// Pressing auto-add fills the current empty channel with 400.00000 at once, and the editor shows
// the same text. Releasing the button ends auto-adding before a second channel is made.
void ChannelTablePageTest::autoAddButtonAddsAtOnce()
{
    Fixture f;
    f.click(RxFreqColumn, 1);
    QTest::mousePress(f.page.autoAddButton(), Qt::LeftButton);
    QCOMPARE(f.config.field(1, RxFreq), QStringLiteral("400.00000"));
    QCOMPARE(f.page.frequencyEditor()->text(), QStringLiteral("400.00000"));
    QVERIFY(f.editor.isAutoAdding());
    QTest::mouseRelease(f.page.autoAddButton(), Qt::LeftButton);
    QVERIFY(!f.editor.isAutoAdding());
    QVERIFY(f.config.channel(2).isEmpty());
}

QTEST_MAIN(ChannelTablePageTest)
#include "ChannelTablePage_test.moc"
