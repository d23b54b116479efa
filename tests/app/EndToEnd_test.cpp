/*
 * Runs the whole window through user paths. These cover typing a channel in the table and seeing
 * it on the single-channel page, reading and writing the built-in virtual radio in both cable
 * modes, and a failing read from a radio served on a pseudo-terminal. They also cover saving and
 * reopening a channel file, New with cancel and OK, language switches, single-head mode, and
 * choices that survive a restart. Transfers run through the transfer window, which
 * runTransferWhenShown sets up to be driven before readRadio() or writeRadio() is called.
 * snapshot() turns the whole configuration into channel-file lines, which serve as the measure of
 * whether anything changed. start() replaces the window but keeps the temporary directory and its
 * settings file, so a test can restart the program.
 */
#include "app/ConfirmDialog.h"
#include "WindowHelpers.h"
#include "app/MainWindow.h"
#include "app/UndoRecorder.h"
#include "file/ChannelFile.h"
#include "../support/ServedRadio.h"
#include "link/PtyRadio.h"
#include "link/VirtualRadio.h"
#include "model/RadioConfig.h"
#include "ui/CallListEditor.h"
#include "ui/ChannelTablePage.h"
#include "ui/DtmfPage.h"
#include "ui/OptionsPage.h"
#include "ui/SingleChannelPage.h"
#include "ui/TransferWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// What the transfer window showed when its run was over.
struct TransferSeen {
    // Set only by the end-of-run callback, so it stays false if the run never finished.
    bool finished = false;
    RunResult result;
    // Read from the progress bar when the run ends; -1 means it was never read.
    int gauge = -1;
    int gaugeMaximum = -1;
    // Whether the confirm dialog was up when the run ended, which is how a reported failure shows.
    bool warningShown = false;
};

// Presses start once the transfer window is up, notes what it shows at the
// end of the run, and closes it.
void runTransferWhenShown(MainWindow &window, TransferSeen *seen)
{
    *seen = TransferSeen();
    // seen is reset first so values from an earlier run cannot pass for this one. The lambda keeps
    // references to window and seen, so both must outlive the run.
    const auto note = [&window, seen](TransferWindow &transfer, const RunResult &r) {
        seen->finished = true;
        seen->result = r;
        seen->gauge = transfer.gauge()->value();
        seen->gaugeMaximum = transfer.gauge()->maximum();
        seen->warningShown = window.confirmDialog()->isVisible();
    };
    // note runs when the run is over, and writeThroughPreview is passed as the last argument for
    // runs that write.
    startTransferWhenShown(window, {}, note, {}, [&window] { return writeThroughPreview(window); });
}

// Reads the built-in virtual radio into the window through the transfer window.
void readVirtualRadio(MainWindow &window)
{
    // The port name "virtual" selects the built-in radio, so no device is needed.
    window.choosePortName(QStringLiteral("virtual"));
    TransferSeen seen;
    runTransferWhenShown(window, &seen);
    window.readRadio();
    // If the read failed, describe() is printed as the reason.
    QVERIFY2(seen.result.ok(), qPrintable(seen.result.describe()));
}

QString tableText(ChannelTablePage *page, int column, int channel)
{
    // Rows are the channel number minus one, so channel 1 is model row 0.
    return page->grid()->model()->index(channel - 1, column).data().toString();
}

template <typename T> T *child(QWidget *parent, const char *name)
{
    // A missing child logs a warning naming it and returns null, so the failing test shows which
    // name was not found.
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

QStringList entries(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The whole configuration as the channel file holds it.
QStringList snapshot(const RadioConfig &config) { return ChannelFile::lines(config); }

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedChannelShowsOnBothPages();
    void readThenWriteTheVirtualRadio_data();
    void readThenWriteTheVirtualRadio();
    void failedReadChangesNothing();
    void savedFileOpensAgain();
    void newResetsEverythingCancelNothing();
    void languageSwitchFollowsEverywhere();
    void singleHeadMode();
    void choicesSurviveRestart_data();
    void choicesSurviveRestart();

private:
    void start();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("myini.ini")); }
};

void EndToEndTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    start();
}

void EndToEndTest::cleanup() { m_window.reset(); }

void EndToEndTest::start()
{
    // The old window is destroyed before the new one is built on the same settings file.
    m_window.reset();
    m_window = std::make_unique<MainWindow>(settingsPath());
    m_window->setExecutableDir(QStringLiteral(KESTRA_BIN_DIR));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void EndToEndTest::typedChannelShowsOnBothPages()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    ChannelTablePage *table = pageOf<ChannelTablePage>(w);
    QCOMPARE(pageControl(w)->tabText(ChannelTablePageIndex), QStringLiteral("信道编辑(&E)"));
    QCOMPARE(c.valueTexts(), ValueTexts::simplifiedChinese());

    // Selects channel 1 in column 1, the frequency column.
    QTest::mouseClick(table->grid()->viewport(), Qt::LeftButton, {}, cellCentre(table->grid(), 1, 1));
    // The first digit opens the editor over the cell; the rest goes into it.
    QTest::keyClick(table->grid(), Qt::Key_4);
    QVERIFY(table->frequencyEditor()->hasFocus());
    QTest::keyClicks(table->frequencyEditor(), QStringLiteral("38.5"));
    QTest::keyClick(table->frequencyEditor(), Qt::Key_Return);
    // 438.5 is stored padded to five decimals.
    QCOMPARE(c.field(1, RxFreq), QStringLiteral("438.50000"));
    // Columns 2 to 7 show the defaults filled in for the new channel.
    const QStringList row{tableText(table, 2, 1), tableText(table, 3, 1), tableText(table, 4, 1), tableText(table, 5, 1),
                          tableText(table, 6, 1), tableText(table, 7, 1)};
    QCOMPARE(row, (QStringList{"禁用", "438.50000", "禁用", "高功率", "宽带", "启用"}));

    // Double-clicking column 11 opens the channel on the single-channel page.
    QTest::mouseDClick(table->grid()->viewport(), Qt::LeftButton, {}, cellCentre(table->grid(), 11, 1));
    QCOMPARE(pageControl(w)->currentIndex(), int(SingleChannelPageIndex));
    QWidget *page = pageControl(w)->currentWidget();
    QCOMPARE(child<QSpinBox>(page, "channelNumber")->value(), 1);
    QCOMPARE(child<QLineEdit>(page, "rxFreq")->text(), QStringLiteral("438.50000"));
    auto *power = child<QComboBox>(page, "power");
    QCOMPARE(power->currentText(), QStringLiteral("高功率"));
    power->setCurrentIndex(power->findText(QStringLiteral("低功率")));
    // setCurrentIndex does not emit activated, so the signal is emitted here as a user choice
    // would emit it, and the stored power then follows.
    emit power->activated(power->currentIndex());
    QCOMPARE(c.field(1, Power), QStringLiteral("低功率"));

    // Back on the table, the same cell shows the new power.
    w.actions().pages[ChannelTablePageIndex]->trigger();
    QCOMPARE(tableText(table, 5, 1), QStringLiteral("低功率"));
}

void EndToEndTest::readThenWriteTheVirtualRadio_data()
{
    QTest::addColumn<int>("mode");
    // Both cable modes must give the same read and write results.
    QTest::newRow("dual-head cable") << CommModeDualHead;
    QTest::newRow("single-head cable") << CommModeSingleHead;
}

void EndToEndTest::readThenWriteTheVirtualRadio()
{
    QFETCH(int, mode);
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    w.choosePortName(QStringLiteral("virtual"));
    w.chooseCommMode(mode);
    TransferSeen seen;

    runTransferWhenShown(w, &seen);
    w.readRadio();
    QVERIFY(seen.finished);
    QVERIFY2(seen.result.ok(), qPrintable(seen.result.describe()));
    // The gauge ends at its maximum of 218, and it does the same on the write below.
    QCOMPARE(seen.gauge, 218);
    QCOMPARE(seen.gaugeMaximum, 218);
    QVERIFY(!seen.warningShown);
    QVERIFY(!w.confirmDialog()->isVisible());

    ChannelTablePage *table = pageOf<ChannelTablePage>(w);
    QCOMPARE(tableText(table, 1, 1), QStringLiteral("438.50000"));
    QCOMPARE(tableText(table, 4, 1), QStringLiteral("67.0"));
    QCOMPARE(tableText(table, 10, 2), QStringLiteral("PMR-1"));
    QCOMPARE(tableText(table, 2, 3), QStringLiteral("D023N"));
    // The caption picks up the band that came with the read.
    QCOMPARE(c.caption(), QStringLiteral("ORT-Kestra    [400-470MHz]"));

    // Looking at the channels on page 3 changes none of them.
    const QStringList read = snapshot(c);
    // Channels are shown in the order 1, 2, 4, 3, leaving channel 3 on the page; moving between
    // channels must write nothing back.
    w.actions().pages[SingleChannelPageIndex]->trigger();
    for (int n : {1, 2, 4, 3})
        pageOf<SingleChannelPage>(w)->setChannel(n);
    QCOMPARE(snapshot(c), read);
    QWidget *page = pageOf<SingleChannelPage>(w);
    // Channel 3 receives on 439.125 and transmits on 431.525, 7.6 lower.
    QCOMPARE(child<QLineEdit>(page, "rxFreq")->text(), QStringLiteral("439.12500"));
    QCOMPARE(child<QLineEdit>(page, "txFreq")->text(), QStringLiteral("431.52500"));
    QCOMPARE(child<QComboBox>(page, "rxTone")->currentText(), QStringLiteral("D023N"));
    QCOMPARE(child<QLineEdit>(page, "alias")->text(), QStringLiteral("RPT-1"));

    // Options and DTMF pages show what was read.
    QCOMPARE(child<QLineEdit>(pageOf<OptionsPage>(w), "OPEN MSG NAM")->text(), QStringLiteral("KESTRA"));
    QCOMPARE(child<QLineEdit>(pageOf<DtmfPage>(w), "BOT")->text(), QStringLiteral("123"));
    QCOMPARE(c.text(TextId::Call0), QStringLiteral("101"));
    auto *callList = child<QTableWidget>(pageOf<DtmfPage>(w), "callList");
    QVERIFY(callList);
    QCOMPARE(callList->item(0, 1)->text(), QStringLiteral("101"));

    // The edited channel goes back to the radio and comes again.
    w.actions().pages[ChannelTablePageIndex]->trigger();
    // Channel 9 is added before the write so the later read can only return it if the write
    // reached the radio.
    c.setField(9, RxFreq, QStringLiteral("433.02500"));
    c.applyNewChannelDefaults(9);
    runTransferWhenShown(w, &seen);
    w.writeRadio();
    QVERIFY2(seen.result.ok(), qPrintable(seen.result.describe()));
    QCOMPARE(seen.gauge, 218);
    QVERIFY(!seen.warningShown);
    const QStringList written = snapshot(c);
    // The table is cleared so that equality after the read shows the data came back from the
    // radio.
    c.clearChannels();
    // As if saved: the read has no unsaved changes to ask about.
    w.undoRecorder().setClean();
    runTransferWhenShown(w, &seen);
    w.readRadio();
    QVERIFY(seen.result.ok());
    QCOMPARE(snapshot(c), written);
}

void EndToEndTest::failedReadChangesNothing()
{
    MainWindow &w = *m_window;
    ServedRadio served;
    // These faults make the served radio reply with garbage, so the read fails.
    served.radio.faults().garbageAt = 0x0320;
    served.radio.faults().garbageReplies = -1;
    // On failure, start() leaves its reason in error.
    QVERIFY2(served.start(), qPrintable(served.error));
    const PtyRadio &pty = served.pty;

    w.config().setField(5, RxFreq, QStringLiteral("438.00000"));
    w.config().applyNewChannelDefaults(5);
    // Marked clean after adding channel 5, so the read does not first ask about unsaved changes.
    w.undoRecorder().setClean();
    const QStringList before = snapshot(w.config());
    w.choosePortName(pty.devicePath());
    QCOMPARE(w.portName(), pty.devicePath());
    TransferSeen seen;
    runTransferWhenShown(w, &seen);
    w.readRadio();
    // The server is stopped only after readRadio() returns, because the run uses it until then.
    served.stop();

    QVERIFY(seen.finished);
    QVERIFY(!seen.result.ok());
    QVERIFY(seen.warningShown);
    // The prefix is also checked to be non-empty, since startsWith would pass on an empty prefix.
    QVERIFY(w.confirmDialog()->message().startsWith(w.messageTexts().TransferErrorText));
    QVERIFY(!w.messageTexts().TransferErrorText.isEmpty());
    // The failed read leaves every line of the configuration as it was before.
    QCOMPARE(snapshot(w.config()), before);
    w.confirmDialog()->okButton()->click();
}

void EndToEndTest::savedFileOpensAgain()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    readVirtualRadio(w);
    // These edits come after the read, so the saved file holds more than the radio gave.
    c.setList(ListId::TOT, 3);
    c.setText(TextId::Call4, QStringLiteral("777"));
    const QStringList saved = snapshot(c);
    const QString path = m_dir->filePath(QStringLiteral("demo.t06"));
    Error error = ChannelFile::save(c, path);
    QVERIFY2(error.ok(), qPrintable(error.text()));

    // A fresh start without the band lists the read left in the settings file.
    m_window.reset();
    QVERIFY(QFile::remove(settingsPath()));
    start();
    RadioConfig &fresh = m_window->config();
    // A fresh window shows no band in its caption until the opened file brings one.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ORT-Kestra[*]"));
    error = ChannelFile::open(fresh, path);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    QCOMPARE(snapshot(fresh), saved);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ORT-Kestra    [400-470MHz][*]"));
    // Channel 1's alias, the TOT choice and call entry 4 all come back from the file.
    QCOMPARE(tableText(pageOf<ChannelTablePage>(*m_window), 10, 1), QStringLiteral("LOCAL"));
    QCOMPARE(child<QComboBox>(pageOf<OptionsPage>(*m_window), "TOT")->currentIndex(), 3);
    auto *callList = child<QTableWidget>(pageOf<DtmfPage>(*m_window), "callList");
    QCOMPARE(callList->item(4, 1)->text(), QStringLiteral("777"));
}

void EndToEndTest::newResetsEverythingCancelNothing()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    readVirtualRadio(w);
    pageOf<SingleChannelPage>(w)->setChannel(3);
    const QStringList edited = snapshot(c);

    // New asks first, and Cancel leaves the configuration exactly as it was.
    w.actions().newFile->trigger();
    QCOMPARE(w.confirmDialog()->pendingAction(), int(NewAction));
    w.confirmDialog()->cancelButton()->click();
    QCOMPARE(snapshot(c), edited);

    // toolNew goes through the same question. OK resets every channel up to ChannelCount to a
    // default ChannelRecord.
    w.actions().toolNew->trigger();
    w.confirmDialog()->okButton()->click();
    for (int n = 1; n <= ChannelCount; ++n)
        QVERIFY2(c.channel(n) == ChannelRecord(), qPrintable(QString::number(n)));
    QCOMPARE(tableText(pageOf<ChannelTablePage>(w), 0, 1), QStringLiteral("001"));
    // Empty channels still show their padded number in column 0 and >> in column 11.
    QCOMPARE(tableText(pageOf<ChannelTablePage>(w), 11, 199), QStringLiteral(">>"));
    QCOMPARE(child<QSpinBox>(pageOf<SingleChannelPage>(w), "channelNumber")->value(), 1);
    // New also resets the call list, setting entry 0 to 1000 and leaving the other rows empty or
    // absent, and clears the power-on message.
    QCOMPARE(c.text(TextId::Call0), QStringLiteral("1000"));
    auto *callList = child<QTableWidget>(pageOf<DtmfPage>(w), "callList");
    QCOMPARE(callList->item(0, 1)->text(), QStringLiteral("1000"));
    for (int row = 1; row < 10; ++row)
        QVERIFY(!callList->item(row, 1) || callList->item(row, 1)->text().isEmpty());
    QCOMPARE(child<QLineEdit>(pageOf<OptionsPage>(w), "OPEN MSG NAM")->text(), QString());
}

void EndToEndTest::languageSwitchFollowsEverywhere()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    ChannelTablePage *table = pageOf<ChannelTablePage>(w);
    c.setField(1, RxFreq, QStringLiteral("438.50000"));
    c.applyNewChannelDefaults(1);
    c.setList(ListId::TOT, 3);
    auto *tot = child<QComboBox>(pageOf<OptionsPage>(w), "TOT");
    auto *rxTone = child<QComboBox>(pageOf<SingleChannelPage>(w), "rxTone");
    auto *power = child<QComboBox>(pageOf<SingleChannelPage>(w), "power");
    const QString chineseTot = tot->currentText();
    const QString chineseTitle = pageControl(w)->tabText(ChannelTablePageIndex);

    // Switching language rewrites the stored field values as well as the display texts.
    w.actions().english->trigger();
    QCOMPARE(QStringList({c.field(1, RxTone), c.field(1, Power), c.field(1, Bandwidth), c.field(1, ScanAdd)}),
             (QStringList{"OFF", "High", "Wide", "ON"}));
    QCOMPARE(tableText(table, 5, 1), QStringLiteral("High"));
    QCOMPARE(table->toneList()->itemText(0), QStringLiteral("OFF"));
    QCOMPARE(rxTone->itemText(0), QStringLiteral("OFF"));
    QCOMPARE(entries(power), (QStringList{"Low", "High"}));
    // The TOT list keeps its eight entries and its index; only the texts change.
    QCOMPARE(tot->count(), 8);
    QCOMPARE(tot->currentIndex(), 3);
    QCOMPARE(tot->itemText(0), QStringLiteral("OFF"));
    QVERIFY(tot->currentText() != chineseTot);
    QVERIFY(pageControl(w)->tabText(ChannelTablePageIndex) != chineseTitle);
    QVERIFY(w.actions().english->isChecked());

    // Switching back to Chinese restores the earlier texts exactly.
    w.actions().chinese->trigger();
    QCOMPARE(c.field(1, Power), QStringLiteral("高功率"));
    QCOMPARE(table->toneList()->itemText(0), QStringLiteral("禁用"));
    QCOMPARE(rxTone->itemText(0), QStringLiteral("禁用"));
    QCOMPARE(tot->currentIndex(), 3);
    QCOMPARE(tot->currentText(), chineseTot);
    QCOMPARE(pageControl(w)->tabText(ChannelTablePageIndex), chineseTitle);
}

void EndToEndTest::singleHeadMode()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    c.setField(4, RxFreq, QStringLiteral("438.50000"));
    c.applyNewChannelDefaults(4);
    c.setField(4, Vox, c.valueTexts().OnText);
    pageOf<SingleChannelPage>(w)->setChannel(4);
    w.actions().pages[SingleChannelPageIndex]->trigger();
    auto *vox = child<QCheckBox>(pageOf<SingleChannelPage>(w), "Vox");
    QVERIFY(vox->isEnabled());
    QVERIFY(vox->isChecked());

    // Single head turns Vox off on the channel, disables its box and hides the options page's vox
    // group.
    w.actions().singleHead->trigger();
    QCOMPARE(c.field(4, Vox), c.valueTexts().OffText);
    QVERIFY(!vox->isEnabled());
    QVERIFY(!vox->isChecked());
    w.actions().pages[OptionsPageIndex]->trigger();
    QVERIFY(!child<QGroupBox>(pageOf<OptionsPage>(w), "voxGroup")->isVisible());

    // Dual head shows the group and enables the box again, but does not turn channel 4's Vox back
    // on.
    w.actions().dualHead->trigger();
    QVERIFY(child<QGroupBox>(pageOf<OptionsPage>(w), "voxGroup")->isVisible());
    w.actions().pages[SingleChannelPageIndex]->trigger();
    QVERIFY(vox->isEnabled());
    QCOMPARE(c.field(4, Vox), c.valueTexts().OffText);
}

void EndToEndTest::choicesSurviveRestart_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("skin");
    // Each row gives a port, a comm mode and a skin to choose before the restart.
    QTest::newRow("virtual radio") << "virtual" << CommModeSingleHead << 3;
    QTest::newRow("device path") << "/dev/ttyUSB7" << CommModeDualHead << 2;
    QTest::newRow("COM port") << "COM4" << CommModeSingleHead << 1;
}

void EndToEndTest::choicesSurviveRestart()
{
    QFETCH(QString, port);
    QFETCH(int, mode);
    QFETCH(int, skin);
    m_window->choosePortName(port);
    m_window->chooseCommMode(mode);
    m_window->chooseSkin(skin);
    // The window is closed and started again on the same settings file, and the new one must read
    // back the port, mode and skin.
    m_window->close();
    start();
    QCOMPARE(m_window->portName(), port);
    QCOMPARE(m_window->config().commMode(), mode);
    QCOMPARE(m_window->skinNumber(), skin);
    // The checked mode action follows the restored mode.
    QCOMPARE((mode == CommModeSingleHead ? m_window->actions().singleHead : m_window->actions().dualHead)->isChecked(), true);
}

QTEST_MAIN(EndToEndTest)
#include "EndToEnd_test.moc"
