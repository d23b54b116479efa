/*
 * Tests the main window's undo stack as a user meets it. Every edit is exactly one step, whether
 * it is typed, clicked, a menu command, a file opened or a radio read, and undoing it restores the
 * configuration. The configuration is compared as the lines of its channel-file form. The helpers
 * in the anonymous namespace drive the window: they find buttons by caption, type into the channel
 * grid, read the virtual radio and answer the discard question. init gives each test a window with
 * one band, and every action is followed by endOfTurn, because changes are recorded once pending
 * events have been processed.
 */
#include "app/ConfirmDialog.h"
#include "app/MainWindow.h"
#include "WindowHelpers.h"
#include "app/UndoRecorder.h"
#include "file/ChannelFile.h"
#include "model/ChannelEditor.h"
#include "model/RadioConfig.h"
#include "ui/CallListEditor.h"
#include "ui/ChannelTablePage.h"
#include "ui/DtmfPage.h"
#include "ui/OptionsPage.h"
#include "ui/TransferWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Action = std::function<void(MainWindow &)>;

// Returns the first QPushButton under page whose text equals caption exactly; if there is none it
// warns, naming the caption, and returns null.
QPushButton *button(QWidget *page, const QString &caption)
{
    for (QPushButton *b : page->findChildren<QPushButton *>()) {
        if (b->text() == caption)
            return b;
    }
    qWarning("no button %s", qPrintable(caption));
    return nullptr;
}

// The rest of the turn: what one user action changed is recorded now.
void endOfTurn() { QCoreApplication::processEvents(); }

void typeChannel(MainWindow &w, int channel, const QString &digits)
{
    // Shows the channel table and clicks column 1 of the channel's row before typing.
    pageControl(w)->setCurrentIndex(ChannelTablePageIndex);
    clickCell(w, 1, channel);
    // The first digit opens the editor over the cell; the rest go into it.
    QTest::keyClick(pageOf<ChannelTablePage>(w)->grid(), digits.at(0).toLatin1());
    // A turn before each further key lets the editor opened by the first key exist and take the
    // keys.
    for (QChar key : digits.mid(1)) {
        endOfTurn();
        QTest::keyClick(pageOf<ChannelTablePage>(w)->frequencyEditor(), key.toLatin1());
    }
    QTest::keyClick(pageOf<ChannelTablePage>(w)->frequencyEditor(), Qt::Key_Return);
}

// Discards unsaved changes when asked, then presses start once the transfer window is up.
void runTransferWhenShown(MainWindow &w)
{
    // Clicks Discard on a message box if one is modal and returns true only then, so the caller
    // can tell a question was answered.
    const auto discard = [] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (question)
            question->button(QMessageBox::Discard)->click();
        return question != nullptr;
    };
    startTransferWhenShown(w, {}, {}, {}, discard);
}

void readVirtualRadio(MainWindow &w)
{
    w.choosePortName(QStringLiteral("virtual"));
    runTransferWhenShown(w);
    w.readRadio();
}

void discardWhenAsked(MainWindow &w)
{
    // Queued on a zero timer because the question is modal: it opens inside the next call, and
    // only the event loop it runs can reach this lambda.
    QTimer::singleShot(0, &w, [] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(question);
        question->button(QMessageBox::Discard)->click();
    });
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyActionUndoesToWhereItStarted();
    void eachCommandIsOneStep_data();
    void eachCommandIsOneStep();
    void hundredsOfSteps();
    void callListReplaceIsUndone();
    void menuEntriesFollowTheStack();
    void languageAndCableAreNoSteps();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void UndoTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = showWindowWithOneBand(*m_dir);
    m_window->activateWindow();
    // Waits until the window is active, so key clicks and shortcuts reach it; endOfTurn then lets
    // start-up changes settle before steps are counted.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    endOfTurn();
}

void UndoTest::cleanup() { m_window.reset(); }

// A user's afternoon: each action, undone, gives back exactly the file the
// configuration would have been saved as before it; redone, the one after.
void UndoTest::everyActionUndoesToWhereItStarted()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    QUndoStack &stack = w.undoRecorder().stack();
    // A fresh window starts with an empty stack and nothing modified.
    QCOMPARE(stack.count(), 0);
    QVERIFY(!w.undoRecorder().isModified());

    const std::vector<std::pair<const char *, Action>> actions = {
        {"read the radio", readVirtualRadio},
        {"type a channel", [](MainWindow &w) { typeChannel(w, 5, QStringLiteral("4385")); }},
        {"toggle its power", [](MainWindow &w) { clickCell(w, 5, 5); }},
        {"choose a tone", [](MainWindow &w) {
             clickCell(w, 2, 5);
             // Emitting activated picks entry 12, as a click in the list would.
             emit pageOf<ChannelTablePage>(w)->toneList()->activated(12);
         }},
        {"auto-add", [](MainWindow &w) {
             QPushButton *autoAdd = pageOf<ChannelTablePage>(w)->autoAddButton();
             // Pressed and released are emitted separately with a turn between, as holding the
             // button would do.
             emit autoAdd->pressed();
             endOfTurn();
             emit autoAdd->released();
         }},
        {"move up", [](MainWindow &w) { button(pageOf<ChannelTablePage>(w), QStringLiteral("信道上移"))->click(); }},
        {"delete", [](MainWindow &w) {
             clickCell(w, 1, 2);
             button(pageOf<ChannelTablePage>(w), QStringLiteral("删除信道"))->click();
         }},
        {"options page", [](MainWindow &w) {
             pageOf<OptionsPage>(w)->findChild<QComboBox *>(QStringLiteral("TOT"))->setCurrentIndex(6);
         }},
        {"options check box that forces a list", [](MainWindow &w) {
             // Changed on the model rather than on the page, so model changes must be recorded
             // too.
             w.config().setSwitch(SwitchId::ExpFreq, true);
         }},
        {"clear channels", [](MainWindow &w) {
             emit pageOf<ChannelTablePage>(w)->clearChannelsRequested();
             // Clearing channels asks for confirmation first, answered with OK.
             w.confirmDialog()->okButton()->click();
         }},
        {"New", [](MainWindow &w) {
             // The Discard answer is queued before triggering, because the question blocks.
             discardWhenAsked(w);
             w.actions().newFile->trigger();
         }},
    };

    // Pairs the stack index after each action with the configuration's lines at that moment; the
    // first pair is the starting point.
    std::vector<std::pair<int, QStringList>> states{{stack.index(), ChannelFile::lines(c)}};
    for (const auto &[name, action] : actions) {
        action(w);
        endOfTurn();
        // Each action must push at least one step and change the lines, or its state could not be
        // told from the one before.
        QVERIFY2(stack.index() > states.back().first, name);
        QVERIFY2(ChannelFile::lines(c) != states.back().second, name);
        states.emplace_back(stack.index(), ChannelFile::lines(c));
    }
    const QStringList end = ChannelFile::lines(c);
    // Walks back from the state before the last action. It undoes until the index reaches that
    // state's index, and the lines must then match exactly. For example, if the read left index 1
    // and typing left 2, undoing from 2 to 1 must give the lines recorded after the read.
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
        while (stack.index() > state->first)
            w.actions().undo->trigger();
        QCOMPARE(ChannelFile::lines(c), state->second);
    }
    // Back at the start index there is nothing left to undo.
    QVERIFY(!w.actions().undo->isEnabled());
    // Redoing everything must rebuild the end state exactly.
    while (stack.canRedo())
        w.actions().redo->trigger();
    QCOMPARE(ChannelFile::lines(c), end);
}

// A command is one step however many fields it changes, and the rules it
// sets off are part of it.
void UndoTest::eachCommandIsOneStep_data()
{
    // Each row is an action that may change many fields, yet it must push exactly one step.
    QTest::addColumn<Action>("action");
    QTest::newRow("read") << Action(readVirtualRadio);
    QTest::newRow("clear channels") << Action([](MainWindow &w) {
        emit pageOf<ChannelTablePage>(w)->clearChannelsRequested();
        w.confirmDialog()->okButton()->click();
    });
    QTest::newRow("move down") << Action([](MainWindow &w) {
        clickCell(w, 1, 1);
        button(pageOf<ChannelTablePage>(w), QStringLiteral("信道下移"))->click();
    });
    QTest::newRow("delete") << Action([](MainWindow &w) {
        clickCell(w, 1, 3);
        button(pageOf<ChannelTablePage>(w), QStringLiteral("删除信道"))->click();
    });
    // The press and two ticks add three channels, all in one step.
    QTest::newRow("auto-add held for three channels") << Action([](MainWindow &w) {
        clickCell(w, 1, 3);
        QPushButton *autoAdd = pageOf<ChannelTablePage>(w)->autoAddButton();
        emit autoAdd->pressed();
        endOfTurn();
        for (int tick = 0; tick < 2; ++tick) {
            w.findChild<ChannelEditor *>()->autoAddTick();
            endOfTurn();
        }
        emit autoAdd->released();
    });
    QTest::newRow("open a channel file") << Action([](MainWindow &w) {
        // Saves another configuration with channel 40 and a different TOT to a temporary folder
        // and opens it, so the opening replaces many fields at once.
        RadioConfig other;
        other.setValueTexts(w.config().valueTexts());
        other.setField(40, RxFreq, QStringLiteral("440.00000"));
        other.applyNewChannelDefaults(40);
        other.setList(ListId::TOT, 5);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.t06"));
        QVERIFY(ChannelFile::save(other, path).ok());
        QVERIFY(w.openPath(path));
    });
    QTest::newRow("insert") << Action([](MainWindow &w) {
        clickCell(w, 10, 2);
        button(pageOf<ChannelTablePage>(w), QStringLiteral("插入信道"))->click();
    });
    QTest::newRow("sort") << Action([](MainWindow &w) { w.actions().sortChannels->trigger(); });
    QTest::newRow("VFO/MR forces MR freq.") << Action([](MainWindow &w) {
        pageOf<OptionsPage>(w)->findChild<QComboBox *>(QStringLiteral("VFO/MR"))->setCurrentIndex(1);
    });
}

void UndoTest::eachCommandIsOneStep()
{
    QFETCH(Action, action);
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    // Each row starts after a read, with both lists set to position 0, so every row changes
    // something from a known state.
    readVirtualRadio(w);
    w.config().setList(ListId::VFOMR, 0);
    w.config().setList(ListId::MRfreqMRCH, 0);
    endOfTurn();
    QUndoStack &stack = w.undoRecorder().stack();
    const int before = stack.index();
    const QStringList was = ChannelFile::lines(c);
    action(w);
    endOfTurn();
    // Exactly one step, and one undo restores the lines exactly.
    QCOMPARE(stack.index(), before + 1);
    QVERIFY(ChannelFile::lines(c) != was);
    w.actions().undo->trigger();
    QCOMPARE(ChannelFile::lines(c), was);
}

void UndoTest::hundredsOfSteps()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    const QStringList start = ChannelFile::lines(c);
    QList<QStringList> states{start};
    // The count must reach 250, so the stack may neither drop old steps nor merge them below that.
    constexpr int Steps = 250;
    for (int i = 0; i < Steps; ++i) {
        // Alternate fields, so that no two steps are one typing.
        if (i % 2)
            c.setNumber(NumberId::AutoReset, 3 + i % 100);
        else
            c.setText(TextId::Call1, QString::number(i));
        endOfTurn();
        states << ChannelFile::lines(c);
    }
    QCOMPARE(w.undoRecorder().stack().count(), Steps);
    // After undoing step i, the lines must be the ones recorded before it, states[i].
    for (int i = Steps - 1; i >= 0; --i) {
        w.actions().undo->trigger();
        QCOMPARE(ChannelFile::lines(c), states.at(i));
    }
    QCOMPARE(ChannelFile::lines(c), start);
}

// Typing on a call-list cell replaces its code; the old code is one undo away.
void UndoTest::callListReplaceIsUndone()
{
    MainWindow &w = *m_window;
    pageControl(w)->setCurrentIndex(DtmfPageIndex);
    auto *grid = pageOf<DtmfPage>(w)->findChild<QTableWidget *>(QStringLiteral("callList"));
    QVERIFY(grid);
    // Clicks row 0, column 1, the cell showing Call0, which is 1000 at the start.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
    QCOMPARE(w.config().text(TextId::Call0), QStringLiteral("1000"));
    // The first 7, typed on the grid, opens the editor and replaces the old code; 7 and 9 then go
    // into the editor, giving 779, and the whole typing is one step.
    QTest::keyClick(grid, '7');
    endOfTurn();
    for (char key : {'7', '9'}) {
        QTest::keyClick(pageOf<DtmfPage>(w)->findChild<CallListEditor *>(), key);
        endOfTurn();
    }
    QCOMPARE(w.config().text(TextId::Call0), QStringLiteral("779"));
    QCOMPARE(w.undoRecorder().stack().count(), 1);
    w.actions().undo->trigger();
    QCOMPARE(w.config().text(TextId::Call0), QStringLiteral("1000"));
    // Undo refreshes the grid cell as well as the model.
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("1000"));
    w.actions().redo->trigger();
    QCOMPARE(w.config().text(TextId::Call0), QStringLiteral("779"));
}

void UndoTest::menuEntriesFollowTheStack()
{
    MainWindow &w = *m_window;
    const MainActions &a = w.actions();
    // Undo and redo are the first two entries of the edit menu. Undo answers Ctrl+Z, and redo
    // answers both Ctrl+Y and Ctrl+Shift+Z.
    QCOMPARE(a.editMenu->actions().mid(0, 2), (QList<QAction *>{a.undo, a.redo}));
    QVERIFY(a.undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    QVERIFY(a.redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    QVERIFY(a.redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    QVERIFY(!a.undo->isEnabled());
    QVERIFY(!a.redo->isEnabled());

    // Squelch goes to 6; the undo below shows it was at 2 before.
    w.config().setList(ListId::Squelch, 6);
    endOfTurn();
    QVERIFY(a.undo->isEnabled());
    QVERIFY(!a.redo->isEnabled());
    // The keys work from the channel table.
    pageControl(w)->setCurrentIndex(ChannelTablePageIndex);
    pageOf<ChannelTablePage>(w)->grid()->setFocus();
    // Sent to the focused grid: the shortcuts must reach the window's actions from there.
    QTest::keyClick(pageOf<ChannelTablePage>(w)->grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.config().position(ListId::Squelch), 2);
    QVERIFY(!a.undo->isEnabled());
    QVERIFY(a.redo->isEnabled());
    QTest::keyClick(pageOf<ChannelTablePage>(w)->grid(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.config().position(ListId::Squelch), 6);
    // Undo followed by Ctrl+Shift+Z leaves Squelch at 6 again.
    QTest::keyClick(pageOf<ChannelTablePage>(w)->grid(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(pageOf<ChannelTablePage>(w)->grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.config().position(ListId::Squelch), 6);
}

// Switching the language or the cable changes the words and the VOX of the
// channels, but is not an edit: nothing to undo, nothing unsaved. Steps from
// before come back in the words of the new language.
void UndoTest::languageAndCableAreNoSteps()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    // Three changes within one turn make a single step; the clear in the next turn is the second
    // step.
    c.setField(3, RxFreq, QStringLiteral("438.50000"));
    c.applyNewChannelDefaults(3);
    c.setField(3, Vox, c.valueTexts().OnText);
    endOfTurn();
    c.clearChannel(3);
    endOfTurn();
    QUndoStack &stack = w.undoRecorder().stack();
    QCOMPARE(stack.count(), 2);

    // Switching the language and the cable pushes nothing, so both the count and the index stay at
    // 2.
    w.actions().english->trigger();
    endOfTurn();
    w.actions().singleHead->trigger();
    endOfTurn();
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.index(), 2);

    // Undoing the clear brings channel 3 back in English value words.
    w.actions().undo->trigger();
    QCOMPARE(c.field(3, Power), QStringLiteral("High"));
    QCOMPARE(c.field(3, Bandwidth), QStringLiteral("Wide"));
    // The cable has no VOX: the channel comes back with it off.
    QCOMPARE(c.field(3, Vox), QStringLiteral("OFF"));
}

QTEST_MAIN(UndoTest)
#include "Undo_test.moc"
