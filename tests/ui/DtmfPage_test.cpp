/*
 * Qt Test cases drive a DtmfPage bound to a fresh RadioConfig with real mouse and key events. They
 * cover the call-list grid, the CallListEditor that floats over its code column, the DTMF line
 * edits and the rules that enable them. Each case builds a Fixture, which shows and activates the
 * page so that focus-based key routing works, then finds the grid by object name and the editor by
 * type. Most assertions read both the widgets and the model, so one check follows an event through
 * the page into RadioConfig and back out to the grid.
 */
#include "model/RadioConfig.h"
#include "ui/CallListEditor.h"
#include "ui/DtmfPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Member order matters: config is declared before page, so the page is built on a live model and
// destroyed before it, and grid and editor are looked up only once the page exists.
struct Fixture {
    RadioConfig config;
    DtmfPage page{config};
    QTableWidget *grid = page.findChild<QTableWidget *>(QStringLiteral("callList"));
    CallListEditor *editor = page.findChild<CallListEditor *>();

    Fixture()
    {
        page.show();
        page.activateWindow();
        // Key clicks and focusWidget() only behave as they would for a user once the window is
        // active; a failing QVERIFY here just returns from the constructor, with the failure
        // recorded against the running case.
        QVERIFY(QTest::qWaitForWindowActive(&page));
    }
    // Looks a control up by object name and returns null when none matches; callers dereference
    // the result without checking.
    template <typename W> W *control(const char *key) const { return page.findChild<W *>(QString::fromUtf8(key)); }

    // Brings the sub-page holding the control to the front.
    template <typename W> W *reveal(const QString &key)
    {
        // Needs the page to hold a QTabWidget; every tab is checked and the one whose page
        // contains w is made current, so w becomes visible and can take focus.
        W *w = page.findChild<W *>(key);
        auto *subPages = page.findChild<QTabWidget *>();
        for (int i = 0; i < subPages->count(); ++i) {
            if (subPages->widget(i)->isAncestorOf(w))
                subPages->setCurrentIndex(i);
        }
        return w;
    }

    // A mouse click on a code cell; code row r is Call<r>.
    void clickCode(int row)
    {
        // Column 1 holds the codes; visualItemRect is in viewport coordinates, which is why the
        // click goes to the viewport rather than the table itself.
        const QRect cell = grid->visualItemRect(grid->item(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// Keys go where the focus is, as they would from the keyboard.
void type(const QString &keys)
{
    // Reads the focus widget again for each key, so if a key moves focus, the following keys go to
    // the new widget; toLatin1 limits this to Latin-1 characters.
    for (QChar c : keys)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

class DtmfPageTest : public QObject {
    Q_OBJECT
private slots:
    void typingACodeIntoTheCallList();
    void keyOnTheGridStartsANewCode_data();
    void keyOnTheGridStartsANewCode();
    void editorFloatsOverTheClickedCell();
    void enterInPttIdCodesReturnsToTheGrid_data();
    void enterInPttIdCodesReturnsToTheGrid();
    void dtmfEditsFilterKeys_data();
    void dtmfEditsFilterKeys();
    void enableRulesShowOnTheControls();
    void callListFollowsTheModel();
};

void DtmfPageTest::typingACodeIntoTheCallList()
{
    Fixture f;
    QVERIFY(f.grid && f.editor);
    QVERIFY(f.editor->isHidden());
    // Row 2 starts with no code, so the editor opens empty.
    f.clickCode(2);
    QVERIFY(f.editor->isVisible());
    QCOMPARE(f.editor->text(), QString());

    // The first key goes to the grid; the grid hands focus to the editor and the code starts with
    // that key in upper case.
    QTest::keyClick(f.grid, 'a');
    QCOMPARE(QApplication::focusWidget(), f.editor);
    type(QStringLiteral("1b*"));
    // The model already holds every keystroke before Return, and the grid cell shows it too.
    QCOMPARE(f.config.text(TextId::Call2), QStringLiteral("A1B*"));
    QCOMPARE(f.grid->item(2, 1)->text(), QStringLiteral("A1B*"));

    // Return closes the editor and puts focus back on the grid without changing the stored code.
    QTest::keyClick(f.editor, Qt::Key_Return);
    QVERIFY(f.editor->isHidden());
    QCOMPARE(QApplication::focusWidget(), f.grid);
    QCOMPARE(f.config.text(TextId::Call2), QStringLiteral("A1B*"));
}

void DtmfPageTest::keyOnTheGridStartsANewCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("editing");
    // Row 0 starts as "1000"; an accepted key replaces the whole code, so '7' gives "7", 'c' gives
    // "C" and Backspace gives "", while a refused 'x' and Return leave "1000" and keep focus off
    // the editor.
    QTest::newRow("digit") << int('7') << "7" << true;
    QTest::newRow("lower-case c") << int('c') << "C" << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "" << true;
    // A refused key must not wipe the code under the cursor.
    QTest::newRow("refused letter") << int('x') << "1000" << false;
    QTest::newRow("enter") << int(Qt::Key_Return) << "1000" << false;
}

void DtmfPageTest::keyOnTheGridStartsANewCode()
{
    QFETCH(int, key);
    QFETCH(QString, code);
    QFETCH(bool, editing);
    Fixture f;
    f.clickCode(0);
    QCOMPARE(f.editor->text(), QStringLiteral("1000"));
    // Keys below 128 are sent as characters so they carry text; Qt::Key values such as
    // Key_Backspace lie far above 128 and are sent as keys.
    if (key < 128)
        QTest::keyClick(f.grid, char(key));
    else
        QTest::keyClick(f.grid, Qt::Key(key));
    QCOMPARE(f.config.text(TextId::Call0), code);
    QCOMPARE(f.editor->text(), code);
    QCOMPARE(QApplication::focusWidget() == f.editor, editing);
    if (editing)
        QCOMPARE(f.editor->cursorPosition(), code.size());
}

void DtmfPageTest::editorFloatsOverTheClickedCell()
{
    Fixture f;
    // Rows 0, 5 and 9 are the first, a middle and the last of the ten rows.
    for (int row : {0, 5, 9}) {
        f.clickCode(row);
        const QRect cell = f.grid->visualItemRect(f.grid->item(row, 1));
        // The editor's position is relative to its parent, so it is mapped into viewport
        // coordinates to match visualItemRect; mapFrom requires that parent to be the viewport or
        // one of its ancestors.
        const QRect onGrid(f.grid->viewport()->mapFrom(f.editor->parentWidget(), f.editor->pos()), f.editor->size());
        QCOMPARE(onGrid, cell);
        QCOMPARE(f.editor->row(), row);
    }
    f.page.hideCallListEditor();
    QVERIFY(f.editor->isHidden());
}

void DtmfPageTest::enterInPttIdCodesReturnsToTheGrid_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("returns");
    // Return in the BOT or EOT edit closes the call-list editor and returns focus to the grid; in
    // the Private and Stun Code edits focus stays put.
    QTest::newRow("BOT") << "BOT" << true;
    QTest::newRow("EOT") << "EOT" << true;
    QTest::newRow("own ID") << "Private" << false;
    QTest::newRow("stun code") << "Stun Code" << false;
}

void DtmfPageTest::enterInPttIdCodesReturnsToTheGrid()
{
    QFETCH(QString, key);
    QFETCH(bool, returns);
    Fixture f;
    // Position 2 enables both BOT and EOT, and a disabled edit could not take focus.
    f.config.setList(ListId::PttId, 2); // both codes enabled
    // Opens the editor on row 4 first so there is something for Return to close.
    f.clickCode(4);
    QLineEdit *edit = f.reveal<QLineEdit>(key);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(f.editor->isHidden(), returns);
    QCOMPARE(QApplication::focusWidget(), returns ? static_cast<QWidget *>(f.grid) : edit);
}

void DtmfPageTest::dtmfEditsFilterKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // Only 0-9, A-D, * and # survive and letters are upper-cased, so "a1e#x*d" drops e and x and
    // gives "A1#*D"; EOT cuts 18 keys to 15 and Stun Code cuts 9 digits to 8.
    QTest::newRow("BOT") << "BOT" << "a1e#x*d" << "A1#*D";
    QTest::newRow("EOT at most 15") << "EOT" << "1234567890abcd*#12" << "1234567890ABCD*";
    QTest::newRow("own ID") << "Private" << "9-8 c" << "98C";
    QTest::newRow("stun code at most 8") << "Stun Code" << "123456789" << "12345678";
}

void DtmfPageTest::dtmfEditsFilterKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    Fixture f;
    f.config.setList(ListId::PttId, 2);
    QLineEdit *edit = f.reveal<QLineEdit>(key);
    edit->setFocus();
    // Clearing first removes the starting text (BOT begins as "12345"), so the result reflects
    // only the typed keys.
    edit->clear();
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), shown);
}

void DtmfPageTest::enableRulesShowOnTheControls()
{
    Fixture f;
    auto *bot = f.control<QLineEdit>("BOT");
    auto *eot = f.control<QLineEdit>("EOT");
    auto *pttId = f.control<QComboBox>("PTT ID");
    // PTT ID position 0 enables BOT only, position 1 EOT only, and position 2 both.
    QVERIFY(bot->isEnabled() && !eot->isEnabled());
    pttId->setCurrentIndex(1);
    QVERIFY(!bot->isEnabled() && eot->isEnabled());
    pttId->setCurrentIndex(2);
    QVERIFY(bot->isEnabled() && eot->isEnabled());

    auto *stun = f.control<QCheckBox>("Stun");
    // Stun starts checked; unchecking it disables both Stun Code and Stun Type, and checking it
    // again enables them.
    QVERIFY(stun->isChecked());
    stun->click();
    QVERIFY(!f.control<QLineEdit>("Stun Code")->isEnabled());
    QVERIFY(!f.control<QComboBox>("Stun Type")->isEnabled());
    stun->click();
    QVERIFY(f.control<QLineEdit>("Stun Code")->isEnabled());
    QVERIFY(f.control<QComboBox>("Stun Type")->isEnabled());
}

void DtmfPageTest::callListFollowsTheModel()
{
    Fixture f;
    // Ten rows; the number column is right-aligned to four characters, so row 9 reads "   9", and
    // Call0 starts as "1000".
    QCOMPARE(f.grid->rowCount(), 10);
    QCOMPARE(f.grid->horizontalHeaderItem(0)->text(), QStringLiteral("序号"));
    QCOMPARE(f.grid->horizontalHeaderItem(1)->text(), QStringLiteral("自动拨号号码"));
    QCOMPARE(f.grid->item(9, 0)->text(), QStringLiteral("   9"));
    QCOMPARE(f.grid->item(0, 1)->text(), QStringLiteral("1000"));

    f.clickCode(3);
    // A model change while the editor is open on the same row updates both the cell and the
    // editor.
    f.config.setText(TextId::Call3, QStringLiteral("55#"));
    QCOMPARE(f.grid->item(3, 1)->text(), QStringLiteral("55#"));
    QCOMPARE(f.editor->text(), QStringLiteral("55#")); // no stale code to write back
    // resetToNew brings back the starting values: Call3 empty again, Call0 back to "1000".
    f.config.resetToNew();
    QCOMPARE(f.grid->item(3, 1)->text(), QString());
    QCOMPARE(f.grid->item(0, 1)->text(), QStringLiteral("1000"));
}

QTEST_MAIN(DtmfPageTest)
#include "DtmfPage_test.moc"
