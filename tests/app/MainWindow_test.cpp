/*
 * Drives a MainWindow built on a settings file in a fresh temporary directory and checks several
 * things: its menus, the settings it writes on a first run and replays on the next, the confirm
 * dialog around New and clearing channels, the single/dual head switch, page commands and status
 * text. init runs before every test, so each window starts on a path that does not exist yet.
 * openWindow builds the window on that path. Tests that look at what survives a restart first
 * destroy the window with reset, because the settings file is only found after the window is gone.
 */
#include "../support/TestFiles.h"
#include "app/ConfirmDialog.h"
#include "WindowHelpers.h"
#include "app/MainWindow.h"
#include "app/UndoRecorder.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

namespace {

// A menu as text: one entry per command, "-" for a separator, " *" after a check mark.
QStringList entries(const QMenu *menu)
{
    QStringList out;
    // Separators become "-" so the expected lists show where the groups split. Checked entries,
    // such as the chosen port, get " *" appended, e.g. "COM(&1) *".
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isChecked() ? QStringLiteral(" *") : QString()));
    return out;
}

const QMenu *menuTitled(const QWidget &window, const QString &title)
{
    // findChildren searches recursively, so submenus such as the port menu are found too. The
    // title must match exactly, accelerator ampersand included. nullptr is returned when none
    // matches, which menus() verifies before use.
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        if (menu->title() == title)
            return menu;
    }
    return nullptr;
}

// The fields New resets that the tests edit beforehand.
QStringList editedFields(const RadioConfig &c)
{
    // Order is fixed and the literal lists in newCancelThenOk and clearChannelsLeavesSettings
    // follow it: squelch position, the mimaEnabl switch, whether the Password text field is
    // enabled, Call0, Call3, then channel 5's receive frequency and power.
    return {QString::number(c.position(ListId::Squelch)), c.isOn(SwitchId::mimaEnabl) ? "on" : "off",
            c.textField(TextId::Password).enabled ? "enabled" : "disabled", c.text(TextId::Call0),
            c.text(TextId::Call3), c.field(5, RxFreq), c.field(5, Power)};
}

void edit(RadioConfig &c)
{
    // After these edits editedFields reads "5", "on", "enabled", "2000", "123" followed by channel
    // 5's values, as clearChannelsLeavesSettings expects for the first five.
    c.setList(ListId::Squelch, 5);
    c.setSwitch(SwitchId::mimaEnabl, true);
    c.setText(TextId::Call0, QStringLiteral("2000"));
    c.setText(TextId::Call3, QStringLiteral("123"));
    c.setField(5, RxFreq, QStringLiteral("438.50000"));
    c.applyNewChannelDefaults(5);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void menus_data();
    void menus();
    void firstRunWritesEmptyLists();
    void storedChoicesAreReplayed_data();
    void storedChoicesAreReplayed();
    void portChoiceSurvivesRestart();
    void newCancelThenOk();
    void warningAfterCancelledNewOnlyAcknowledges();
    void clearChannelsLeavesSettings();
    void singleHeadTurnsVoxOffForGood();
    void pageCommandsAndStatusText();
    void typedFrequencyWithoutBandIsKeptAndExplained();

private:
    // Every call builds a new window on the same m_path, so a call after reset reads what the
    // destroyed window wrote.
    std::unique_ptr<MainWindow> openWindow() { return std::make_unique<MainWindow>(m_path); }

    // Held by pointer so init can replace it before each test; replacing it destroys the old
    // directory together with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void MainWindowTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("myini.ini"));
}

void MainWindowTest::menus_data()
{
    // Each row names a menu by its title, accelerator included, and lists its entries in the
    // format entries() produces. The " *" marks are the choices a missing settings file leads to:
    // first port, dual head, first language, first skin.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("file") << "文件(&F)"
                          << QStringList{"新建(&N)", "打开(&O)", "保存(&S)", "另存为(&A)...", "最近的文件(&R)", "备份(&B)...", "-",
                                         "导入CSV(&I)...", "导出CSV(&T)...", "-", "退出(&E)"};
    QTest::newRow("edit") << "编辑(&P)"
                          << QStringList{"撤销(&U)", "重做(&D)", "-", "复制信道(&C)", "粘贴信道(&V)", "插入信道", "信道排序", "-",
                                         "频率读出(&R)", "频率写入(&W)", "-", "信道编辑(&E)", "功能选项(&Y)", "DTMF", "-",
                                         "信道", "侧键设定", "-", "其它功能(&T)"};
    QTest::newRow("options") << "选项" << QStringList{"通信端口(&C)", "通信方式", "Language", "皮肤(&S)", "保存通信记录(&L)"};
    QTest::newRow("ports") << "通信端口(&C)" << QStringList{"COM(&1) *", "COM(&2)", "COM(&3)", "COM(&4)"};
    QTest::newRow("modes") << "通信方式" << QStringList{"单头通信", "双头通信 *"};
    QTest::newRow("languages") << "Language" << QStringList{"中文 *", "English", "中文(繁體)"};
    QTest::newRow("skins") << "皮肤(&S)" << QStringList{"蓝色一族 *", "钢板", "咖啡"};
    QTest::newRow("help") << "帮助(&H)" << QStringList{"帮助(&H)...", "关于(&A)..."};
}

void MainWindowTest::menus()
{
    QFETCH(QString, title);
    QFETCH(QStringList, expected);
    const auto window = openWindow();
    const QMenu *menu = menuTitled(*window, title);
    QVERIFY(menu);
    QCOMPARE(entries(menu), expected);
}

void MainWindowTest::firstRunWritesEmptyLists()
{
    auto window = openWindow();
    // "[*]" is Qt's placeholder for the modified mark, which is shown only while the window is
    // marked modified.
    QCOMPARE(window->windowTitle(), QStringLiteral("ORT-Kestra[*]"));
    QCOMPARE(window->size(), QSize(798, 596));
    QCOMPARE(window->portNumber(), 1);
    QCOMPARE(window->skinNumber(), 1);
    QCOMPARE(window->config().commMode(), CommModeDualHead);
    // On a first run every band list is empty and its position is -1, which the file then stores
    // as listnow=-1 and its variants.
    for (const BandListKeys &keys : bandListKeys) {
        QVERIFY(window->config().list(keys.list).entries.isEmpty());
        QCOMPARE(window->config().position(keys.list), -1);
    }
    QCOMPARE(window->actions().toolBar->actions().size(), 6); // five buttons and a gap
    // Nothing has been written while the window lives; the file exists only after reset destroys
    // the window.
    QVERIFY(!QFile::exists(m_path));

    window.reset();
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The [open] section must come first with port, comm mode and skin in that order. Each band
    // list's position and count must then appear as adjacent lines, position first.
    QVERIFY(text.startsWith("[open]\ncom=1\ncommode=13\nskin=1\n"));
    for (const char *lines : {"listnow=-1\nlistcount=0\n", "list2now=-1\nlist2count=0\n", "list3now=-1\nlist3count=0\n",
                              "list4now=-1\nlist4count=0\n"})
        QVERIFY2(text.contains(lines), lines);
}

void MainWindowTest::storedChoicesAreReplayed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("singleHead");
    QTest::addColumn<int>("skin");
    QTest::addColumn<QString>("caption");

    // Rows: every choice set; values that are not accepted; and a band list with no listnow.
    // listnow=1 picks the second combo entry, so the caption gets "[400-480MHz]" after four
    // spaces.
    QTest::newRow("stored choices")
        << QByteArray("[open]\ncom=4\ncommode=12\nskin=3\n[list1_rx]\nlistcount=2\ncombo0=136-174MHz\ncombo1=400-480MHz\nlistnow=1\n")
        << 4 << true << 3 << "ORT-Kestra    [400-480MHz]";
    // com=9, commode=0 and skin=7 are not taken, so port 1, dual head and skin 1 stand, and with
    // no band list the caption has no band.
    QTest::newRow("unusable choices") << QByteArray("[open]\ncom=9\ncommode=0\nskin=7\n") << 1 << false << 1 << "ORT-Kestra";
    // listcount says 3 yet only combo0 exists and no listnow is given; the caption still shows
    // combo0.
    QTest::newRow("only a count")
        << QByteArray("[list1_rx]\nlistcount=3\ncombo0=136-174MHz\n") << 1 << false << 1 << "ORT-Kestra    [136-174MHz]";
}

void MainWindowTest::storedChoicesAreReplayed()
{
    QFETCH(QByteArray, text);
    QFETCH(int, port);
    QFETCH(bool, singleHead);
    QFETCH(int, skin);
    QFETCH(QString, caption);

    writeFile(m_path, text);
    const auto window = openWindow();
    const MainActions &a = window->actions();
    QCOMPARE(window->portNumber(), port);
    // The ports and skins containers are zero-based while portNumber and skinNumber count from 1,
    // hence the - 1.
    QVERIFY(a.ports.at(port - 1)->isChecked());
    QCOMPARE(a.singleHead->isChecked(), singleHead);
    QCOMPARE(a.dualHead->isChecked(), !singleHead);
    QCOMPARE(window->config().isSingleHead(), singleHead);
    QCOMPARE(window->skinNumber(), skin);
    QVERIFY(a.skins[size_t(skin - 1)]->isChecked());
    QCOMPARE(window->windowTitle(), caption + "[*]");
}

void MainWindowTest::portChoiceSurvivesRestart()
{
    auto window = openWindow();
    // ports.at(2) is COM3 and skins[1] the second skin; both must be read back by the next window
    // built on the same file.
    window->actions().ports.at(2)->trigger();
    window->actions().skins[1]->trigger();
    QCOMPARE(window->portNumber(), 3);
    QCOMPARE(entries(window->actions().portMenu), (QStringList{"COM(&1)", "COM(&2)", "COM(&3) *", "COM(&4)"}));
    window.reset();

    window = openWindow();
    QCOMPARE(window->portNumber(), 3);
    QVERIFY(window->actions().ports.at(2)->isChecked());
    QCOMPARE(window->skinNumber(), 2);
}

void MainWindowTest::newCancelThenOk()
{
    const auto window = openWindow();
    // Only the fourth and fifth texts are filled; the test expects them as the confirm dialog's
    // title and message.
    window->setMessageTexts({{}, {}, {}, QStringLiteral("Confirm"), QStringLiteral("Reset everything?"), {}});
    RadioConfig &c = window->config();
    ConfirmDialog *dialog = window->confirmDialog();
    edit(c);
    const QStringList edited = editedFields(c);
    // Saved: New asks only whether to reset.
    window->undoRecorder().setClean();

    // New opens the dialog instead of resetting at once. Cancel leaves every edit and keeps
    // NewAction pending in the dialog.
    window->actions().newFile->trigger();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Confirm"));
    QCOMPARE(dialog->message(), QStringLiteral("Reset everything?"));
    dialog->cancelButton()->click();
    QCOMPARE(editedFields(c), edited);
    QCOMPARE(dialog->pendingAction(), int(NewAction));

    // The toolbar's New leads to the same dialog. Its OK resets: squelch 1, switch off, Password
    // disabled, Call0 "1000", Call3 and channel 5 empty. The pending action then goes back to
    // AcknowledgeAction.
    window->actions().toolNew->trigger();
    dialog->okButton()->click();
    QCOMPARE(editedFields(c), (QStringList{"1", "off", "disabled", "1000", "", "", ""}));
    QCOMPARE(dialog->pendingAction(), int(AcknowledgeAction));
}

void MainWindowTest::warningAfterCancelledNewOnlyAcknowledges()
{
    const auto window = openWindow();
    // Here the first two texts are filled, used as a warning's title and message below.
    window->setMessageTexts({QStringLiteral("Warning"), QStringLiteral("Port error"), {}, {}, {}, {}});
    ConfirmDialog *dialog = window->confirmDialog();
    edit(window->config());
    const QStringList edited = editedFields(window->config());
    window->undoRecorder().setClean();

    // Cancelling leaves NewAction pending. The warning shown next must replace it with
    // AcknowledgeAction, so its OK only closes the dialog and does not run the reset New asked
    // for.
    window->newConfiguration();
    dialog->cancelButton()->click();
    window->showWarning(window->messageTexts().PortErrorText);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Warning"));
    QCOMPARE(dialog->message(), QStringLiteral("Port error"));
    QCOMPARE(dialog->pendingAction(), int(AcknowledgeAction));
    dialog->okButton()->click();
    QCOMPARE(editedFields(window->config()), edited);
    QCOMPARE(dialog->pendingAction(), int(AcknowledgeAction));
}

void MainWindowTest::clearChannelsLeavesSettings()
{
    const auto window = openWindow();
    RadioConfig &c = window->config();
    edit(c);
    // The request comes from the channel table page, not from a menu. OK empties channel 5 but
    // keeps squelch, switch, Password state and both calls as edit() left them.
    emit pageOf<ChannelTablePage>(*window)->clearChannelsRequested();
    QCOMPARE(window->confirmDialog()->pendingAction(), int(ClearChannelsAction));
    window->confirmDialog()->okButton()->click();
    QCOMPARE(editedFields(c), (QStringList{"5", "on", "enabled", "2000", "123", "", ""}));
    QCOMPARE(window->confirmDialog()->pendingAction(), int(AcknowledgeAction));
}

void MainWindowTest::singleHeadTurnsVoxOffForGood()
{
    const auto window = openWindow();
    RadioConfig &c = window->config();
    // The value texts are switched so that OnText and OffText are the simplified Chinese ones the
    // Vox field is compared with.
    c.setValueTexts(ValueTexts::simplifiedChinese());
    // A low and a high channel number are both set, so the change is checked beyond the first
    // channel.
    for (int n : {1, 199}) {
        c.setField(n, RxFreq, QStringLiteral("438.50000"));
        c.applyNewChannelDefaults(n);
        c.setField(n, Vox, c.valueTexts().OnText);
    }

    // Single head turns Vox off on both channels. The second check shows that switching back to
    // dual head does not turn it on again.
    window->actions().singleHead->trigger();
    QCOMPARE(c.commMode(), CommModeSingleHead);
    QCOMPARE(entries(window->actions().commModeMenu), (QStringList{"单头通信 *", "双头通信"}));
    for (int n : {1, 199})
        QCOMPARE(c.field(n, Vox), c.valueTexts().OffText);

    window->actions().dualHead->trigger();
    QCOMPARE(c.commMode(), CommModeDualHead);
    QCOMPARE(entries(window->actions().commModeMenu), (QStringList{"单头通信", "双头通信 *"}));
    for (int n : {1, 199})
        QCOMPARE(c.field(n, Vox), c.valueTexts().OffText);
}

void MainWindowTest::pageCommandsAndStatusText()
{
    const auto window = openWindow();
    // Every page command, walked from the last page down to the first, must make its own page
    // current.
    for (int page = MainPageCount - 1; page >= 0; --page) {
        window->actions().pages[size_t(page)]->trigger();
        QCOMPARE(pageControl(*window)->currentIndex(), page);
    }
    // A channel page request from the table, here for channel 7, switches to the single-channel
    // page.
    emit pageOf<ChannelTablePage>(*window)->channelPageRequested(7);
    QCOMPARE(pageControl(*window)->currentIndex(), int(SingleChannelPageIndex));

    // Showing the window brings the channel table page to the front, whatever page was current
    // before.
    window->show();
    QCOMPARE(pageControl(*window)->currentIndex(), int(ChannelTablePageIndex));
    window->setMessageTexts({{}, {}, {}, {}, {}, QStringLiteral("Ready")});
    // The status panel puts five spaces before the text it is given.
    QCOMPARE(window->statusPanel()->text(), QStringLiteral("     Ready"));
}

void MainWindowTest::typedFrequencyWithoutBandIsKeptAndExplained()
{
    const auto window = openWindow();
    window->show();
    ChannelTablePage *page = pageOf<ChannelTablePage>(*window);
    // Edits channel 1's receive frequency in the grid while no receive band is chosen. The typed
    // 4385 is kept as 4385.0000 instead of being refused, and the status bar explains why.
    clickCell(*window, RxFreqColumn, 1);
    QTest::keyClicks(page->frequencyEditor(), QStringLiteral("4385"));
    QTest::keyClick(page->frequencyEditor(), Qt::Key_Return);
    QCOMPARE(window->config().field(1, RxFreq), QStringLiteral("4385.0000"));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("频段未知，频率按输入保存：读取对讲机后即知频段"));

    // Choosing a band through the config alone clears the message, so the window follows config
    // changes and not only grid edits.
    window->config().selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
    QCOMPARE(window->statusBar()->currentMessage(), QString());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindow_test.moc"
