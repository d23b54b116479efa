/*
 * Checks MainWindow's edit commands on a window where channels 1, 2 and 4 are filled. The commands
 * covered are inserting at the current channel, refusing an insert while channel 199 is in use,
 * sorting from another page, copying and pasting rows through the clipboard, and leaving Ctrl+V in
 * a text field to that field. Each test gets a new window and settings file in a fresh temporary
 * directory. The current channel and chosen rows are set with clickCell on the channel table.
 */
#include "app/ConfirmDialog.h"
#include "app/MainWindow.h"
#include "WindowHelpers.h"
#include "app/UndoRecorder.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"
#include "ui/OptionsPage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The alias is written after applyNewChannelDefaults, so whatever the defaults put there is
// replaced. An empty alias leaves the channel unnamed, as channel 4's empty Name cell shows later.
void addChannel(RadioConfig &c, int n, const QString &freq, const QString &alias = QString())
{
    c.setField(n, RxFreq, freq);
    c.applyNewChannelDefaults(n);
    c.setField(n, Alias, alias);
}

} // namespace

class EditCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void insertAtTheCurrentChannel();
    void insertRefusedWhileChannel199IsInUse();
    void sortFromAnotherPage();
    void copyTheChosenRows();
    void pasteAtTheCurrentChannel();
    void keysInATextFieldStayThere();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void EditCommandsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>(m_dir->filePath(QStringLiteral("myini.ini")));
    m_window->setExecutableDir(QStringLiteral(KESTRA_BIN_DIR));
    m_window->show();
    m_window->activateWindow();
    // The test waits for the window to become active, not just exposed, because the Ctrl+C and
    // Ctrl+V key clicks below go to the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    RadioConfig &c = m_window->config();
    // Channel 3 is left empty between 2 and 4, and the frequencies fall as the channel numbers
    // rise, which the sort test then reverses.
    addChannel(c, 1, QStringLiteral("439.00000"), QStringLiteral("B"));
    addChannel(c, 2, QStringLiteral("438.00000"), QStringLiteral("A"));
    addChannel(c, 4, QStringLiteral("437.00000"));
}

void EditCommandsTest::cleanup() { m_window.reset(); }

void EditCommandsTest::insertAtTheCurrentChannel()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    // Clicking column 10 on channel 2 opens the alias editor over that row.
    clickCell(w, 10, 2);
    // The alias editor over channel 2 goes: another channel is under it now.
    QVERIFY(pageOf<ChannelTablePage>(w)->aliasEditor()->isVisible());
    // Inserting at channel 2 shifts channels up by one: the slot at 2 becomes empty, the old
    // channel 2 with alias A moves to 3, and the old 4 moves to 5. The alias editor closes because
    // its row now holds another channel.
    w.actions().insertChannel->trigger();
    QVERIFY(!pageOf<ChannelTablePage>(w)->aliasEditor()->isVisible());
    QVERIFY(c.channel(2).isEmpty());
    QCOMPARE(c.field(3, Alias), QStringLiteral("A"));
    QCOMPARE(c.field(5, RxFreq), QStringLiteral("437.00000"));
    QVERIFY(!w.confirmDialog()->isVisible());
}

void EditCommandsTest::insertRefusedWhileChannel199IsInUse()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    // With channel 199 in use, the insert is refused with an acknowledge-only warning and no
    // channel moves: channel 1 keeps alias B and channel 199 keeps its frequency.
    addChannel(c, 199, QStringLiteral("440.00000"));
    clickCell(w, 1, 1);
    w.actions().insertChannel->trigger();
    QVERIFY(w.confirmDialog()->isVisible());
    QCOMPARE(w.confirmDialog()->pendingAction(), int(AcknowledgeAction));
    QCOMPARE(w.confirmDialog()->message(), QStringLiteral("信道199已被占用，无法插入信道。"));
    QCOMPARE(c.field(1, Alias), QStringLiteral("B"));
    QCOMPARE(c.field(199, RxFreq), QStringLiteral("440.00000"));
    w.confirmDialog()->okButton()->click();

    // In the language of the window.
    w.loadLanguage(QStringLiteral("english"));
    w.actions().insertChannel->trigger();
    QCOMPARE(w.confirmDialog()->message(), QStringLiteral("Channel 199 is in use: no channel can be inserted."));
    QCOMPARE(w.actions().insertChannel->text(), QStringLiteral("Insert Channel"));
    w.confirmDialog()->okButton()->click();
}

void EditCommandsTest::sortFromAnotherPage()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    // Sort is triggered while the options page is current, and the command switches to the channel
    // table page.
    pageControl(w)->setCurrentIndex(OptionsPageIndex);
    w.actions().sortChannels->trigger();
    QCOMPARE(pageControl(w)->currentIndex(), int(ChannelTablePageIndex));
    // Used channels are ordered by rising receive frequency, 437 then 438 then 439. The empty
    // channel 3 goes to the end, so channel 4 ends up empty.
    const QStringList sorted{c.field(1, RxFreq), c.field(2, RxFreq), c.field(3, RxFreq), c.field(4, RxFreq)};
    QCOMPARE(sorted, (QStringList{"437.00000", "438.00000", "439.00000", ""}));
}

// Ctrl-clicks choose the rows; Ctrl+C on the table copies them, each as a
// line of cells, under the list's header.
void EditCommandsTest::copyTheChosenRows()
{
    MainWindow &w = *m_window;
    QApplication::clipboard()->clear();
    // Click channel 1, then Ctrl-click channel 4, which is model row 3 because rows are the
    // channel number minus one.
    clickCell(w, 5, 1);
    QTableView *grid = pageOf<ChannelTablePage>(w)->grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      grid->visualRect(grid->model()->index(3, 5)).center());
    // Choosing rows toggles no power.
    QCOMPARE(w.config().field(4, Power), w.config().valueTexts().HighText);
    QCOMPARE(pageOf<ChannelTablePage>(w)->selectedChannels(), (QVector<int>{1, 4}));
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // The clipboard holds the list header, then one tab-separated line per chosen channel with the
    // frequency at six decimals. Channel 4's Name cell is empty.
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith(QLatin1String("Location\tName\tFrequency\t")));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("1\tB\t439.000000\t")), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith(QLatin1String("4\t\t437.000000\t")), qPrintable(lines.at(2)));
}

void EditCommandsTest::pasteAtTheCurrentChannel()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    QCoreApplication::processEvents();
    const int steps = w.undoRecorder().stack().index();
    // Three rows follow a header in a different column order. The AM row is refused, so only two
    // channels arrive.
    QApplication::clipboard()->setText(QStringLiteral("Frequency\tName\tMode\n"
                                                      "438.5\tone\tFM\n"
                                                      "118.1\tair\tAM\n"
                                                      "439\tTWO\tNFM\n"));
    // The current channel is 10. Pasted rows fill 10 and 11 in order, and the skipped row takes no
    // slot, so 12 stays empty.
    clickCell(w, 1, 10);
    QTest::keyClick(pageOf<ChannelTablePage>(w)->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.field(10, RxFreq), QStringLiteral("438.50000"));
    QCOMPARE(c.field(10, Alias), QStringLiteral("ONE"));
    // The NFM row becomes narrow bandwidth on channel 11.
    QCOMPARE(c.field(11, Bandwidth), c.valueTexts().NarrowText);
    QVERIFY(c.channel(12).isEmpty());
    QMessageBox *report = w.report();
    QVERIFY(report && report->isVisible());
    // The report counts two pasted channels and one skipped row, and its informative text lists
    // each note with its line.
    QCOMPARE(report->text(), QStringLiteral("已粘贴 2 个信道，跳过 1 行。"));
    QCOMPARE(report->informativeText(), QStringLiteral("line 2: Name \"one\" becomes \"ONE\"\n"
                                                       "line 3: skipped: Mode \"AM\" is not FM or NFM"));
    report->accept();

    // The paste is a single undo step, and undoing it empties both channels.
    QCOMPARE(w.undoRecorder().stack().index(), steps + 1);
    w.actions().undo->trigger();
    QVERIFY(c.channel(10).isEmpty());
    QVERIFY(c.channel(11).isEmpty());
}

void EditCommandsTest::keysInATextFieldStayThere()
{
    MainWindow &w = *m_window;
    QApplication::clipboard()->setText(QStringLiteral("KESTRA"));
    pageControl(w)->setCurrentIndex(OptionsPageIndex);
    auto *message = pageOf<OptionsPage>(w)->findChild<QLineEdit *>(QStringLiteral("OPEN MSG NAM"));
    QVERIFY(message);
    message->setFocus();
    // Ctrl+V in a focused line edit pastes into that field and sets the OPEN MSG NAM text. No
    // channel is pasted, so channel 5 stays empty, and the page does not switch to the table.
    QTest::keyClick(message, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.config().text(TextId::OpenMsgNam), QStringLiteral("KESTRA"));
    QVERIFY(w.config().channel(5).isEmpty());
    QCOMPARE(pageControl(w)->currentIndex(), int(OptionsPageIndex));
}

QTEST_MAIN(EditCommandsTest)
#include "EditCommands_test.moc"
