/*
 * Drives reads and writes from the main window against the virtual radio, and in one test against
 * a pseudo-terminal port, then checks what the transfer window, the last-operation panel and the
 * confirm dialog show. init builds a fresh window on a new settings file before each test, shows
 * it and switches to English. runWhenShown must be called before readRadio or writeRadio: it
 * arranges for start to be pressed once the transfer window appears and for the run's end to be
 * noted in a TransferSeen. Runs refused before any transfer begins are recognised by the absence
 * of a TransferWindow child.
 */
#include "WindowHelpers.h"
#include "app/ConfirmDialog.h"
#include "app/MainWindow.h"
#include "app/UndoRecorder.h"
#include "app/TransferController.h"
#include "link/PtyRadio.h"
#include "link/TransferSession.h"
#include "link/VirtualRadio.h"
#include "model/MemoryMap.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"
#include "ui/TransferWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

// Registered so RadioFaults can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(RadioFaults)

namespace {

// The fixed English first lines of the port and transfer errors. The port error gets the device
// and the cause appended on a second line.
const QString PortErrorLine = QStringLiteral("Cannot open the serial port. Check the COM port setting.");
const QString TransferErrorLine =
    QStringLiteral("Communication with the radio failed. Check the radio, the cable and the communication mode.");

// What the transfer window and the main window showed when a run was over.
struct TransferSeen {
    RunResult result;
    QString title;
    QString outcome;
    // Stays -1 unless the end of a run was noted.
    int gauge = -1;
    // True when the gauge's highlight colour differs from the transfer window's own, which is how
    // a failed run's gauge is recognised here.
    bool gaugeLooksFailed = false;
    // Whether the confirm dialog was already visible at the moment the run ended.
    bool warningShown = false;
};

// Presses start in the transfer window once it is up (and stop at once, if
// asked), notes what it shows at the end of the run, and closes it.
void runWhenShown(MainWindow &window, TransferSeen *seen, bool stopAtOnce = false)
{
    *seen = TransferSeen();
    // Runs later, when the run ends, so window and seen must outlive the read or write call that
    // follows; they do, as locals of the calling test. Resetting *seen just above keeps results of
    // an earlier run in the same test from carrying over.
    const auto note = [&window, seen](TransferWindow &transfer, const RunResult &r) {
        seen->result = r;
        seen->title = transfer.windowTitle();
        seen->outcome = transfer.outcome();
        seen->gauge = transfer.gauge()->value();
        seen->gaugeLooksFailed = transfer.gauge()->palette().color(QPalette::Highlight) != transfer.palette().color(QPalette::Highlight);
        seen->warningShown = window.confirmDialog()->isVisible();
    };
    // Clicking stop right after start is how the cancelled rows reach a gauge of 0.
    const TransferStep stop = [](TransferWindow &transfer) { transfer.stopButton()->click(); };
    // The last callable lets a write pass its preview through writeThroughPreview.
    startTransferWhenShown(window, {}, note, stopAtOnce ? stop : TransferStep(), [&window] { return writeThroughPreview(window); });
}

VirtualRadio &virtualRadioOf(MainWindow &window)
{
    // Reaches the radio the controller's session talks to, so tests can set its faults or read its
    // frames and image. It relies on the window having a TransferController child.
    return window.findChild<TransferController *>()->session().virtualRadio();
}

int channelsInUse(const RadioConfig &config)
{
    int count = 0;
    // Counts the non-empty channels 1..ChannelCount, which is the number the outcome line must
    // report.
    for (int n = 1; n <= ChannelCount; ++n)
        count += config.channel(n).isEmpty() ? 0 : 1;
    return count;
}

} // namespace

class TransferCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writeThenReadTheVirtualRadio();
    void runThatDoesNotSucceed_data();
    void runThatDoesNotSucceed();
    void portErrorNamesDeviceAndCause_data();
    void portErrorNamesDeviceAndCause();
    void valueThatCannotBeWrittenStopsTheWrite();
    void hooksAroundATransfer();
    void buttonsSpeakTheChosenLanguage();
    void portChoiceSurvivesRestart();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("myini.ini")); }
};

void TransferCommandsTest::init()
{
    // Choosing English before each test makes the outcomes, button labels and error lines compared
    // below the English ones.
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>(settingsPath());
    m_window->setExecutableDir(QStringLiteral(KESTRA_BIN_DIR));
    m_window->show();
    m_window->actions().english->trigger();
}

void TransferCommandsTest::writeThenReadTheVirtualRadio()
{
    MainWindow &w = *m_window;
    RadioConfig &config = w.config();
    QTableView *grid = pageOf<ChannelTablePage>(w)->grid();
    const auto shownAlias = [grid](int channel) { return grid->model()->index(channel - 1, AliasColumn).data().toString(); };
    // A write reads back what it wrote, as the transfer window's check box says at first.
    const QRegularExpression took(QStringLiteral("^(\\d+) channels (read|written) in \\d+\\.\\d s(  Verified: the radio holds what was written)?$"));
    // "virtual" selects the virtual radio instead of a serial device.
    w.choosePortName(QStringLiteral("virtual"));
    TransferSeen seen;

    // Whatever the window held is replaced by what the radio holds.
    runWhenShown(w, &seen);
    w.readRadio();
    QVERIFY2(seen.result.ok(), qPrintable(seen.result.describe()));
    // The virtual radio's channel 1 is expected to carry the alias LOCAL.
    QCOMPARE(shownAlias(1), QStringLiteral("LOCAL"));
    QCOMPARE(seen.title, QStringLiteral("Read from Radio"));
    QCOMPARE(seen.gauge, ProgressMaximum);
    QVERIFY(!seen.gaugeLooksFailed);
    QRegularExpressionMatch match = took.match(seen.outcome);
    QVERIFY2(match.hasMatch(), qPrintable(seen.outcome));
    QCOMPARE(match.captured(1).toInt(), channelsInUse(config));
    QCOMPARE(match.captured(2), QStringLiteral("read"));
    QCOMPARE(lastOperation(w), seen.outcome);

    // Channel 7 gets data no read brought. After the channels are cleared, only a successful write
    // can bring it back.
    config.setField(7, RxFreq, QStringLiteral("433.02500"));
    config.applyNewChannelDefaults(7);
    config.setField(7, Alias, QStringLiteral("SEVEN"));
    runWhenShown(w, &seen);
    w.writeRadio();
    QVERIFY2(seen.result.ok(), qPrintable(seen.result.describe()));
    match = took.match(seen.outcome);
    QVERIFY2(match.hasMatch(), qPrintable(seen.outcome));
    QCOMPARE(match.captured(1).toInt(), channelsInUse(config));
    QCOMPARE(match.captured(2), QStringLiteral("written"));
    // A non-empty group 3 means the write was verified.
    QVERIFY(!match.captured(3).isEmpty());
    QCOMPARE(lastOperation(w), seen.outcome);

    config.clearChannels();
    // As if saved: the read has no unsaved changes to ask about.
    w.undoRecorder().setClean();
    // With the channels cleared the grid shows no alias for 7, so its return below can only come
    // from the radio.
    QCOMPARE(shownAlias(7), QString());
    runWhenShown(w, &seen);
    w.readRadio();
    QVERIFY(seen.result.ok());
    QCOMPARE(config.field(7, RxFreq), QStringLiteral("433.02500"));
    QCOMPARE(shownAlias(7), QStringLiteral("SEVEN"));
    // A run that succeeds shows no message.
    QVERIFY(!seen.warningShown);
    QVERIFY(!w.confirmDialog()->isVisible());
}

void TransferCommandsTest::runThatDoesNotSucceed_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<RadioFaults>("faults");
    QTest::addColumn<bool>("stopAtOnce");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("details"); // empty: no warning

    // Three fault sets: a radio that never answers, one that garbles replies at the band-limits
    // block, and one that refuses writing the options block.
    RadioFaults silent;
    silent.silent = true;
    RadioFaults garbledBands;
    garbledBands.garbageAt = MemoryMap::BandLimits.address;
    garbledBands.garbageReplies = -1;
    RadioFaults refusesOptions;
    refusesOptions.refuseWriteAt = MemoryMap::Options.address;

    QTest::newRow("no answer") << false << silent << false << "Read failed: no answer from the radio"
                               << "code: NoIdentification\ndetail: no answer to the handshake: is the radio on and the "
                                  "cable and comm mode right?";
    QTest::newRow("garbled block") << false << garbledBands << false << "Read failed: unexpected reply at block 02C0"
                                   << "code: BlockFailed\nwhere: block 02C0\ndetail: unexpected reply from the radio";
    QTest::newRow("refused write") << true << refusesOptions << false << "Write failed: unexpected reply at block 0280"
                                   << "code: BlockFailed\nwhere: block 0280\ndetail: unexpected reply from the radio";
    // Cancelled runs have empty details, so no warning may appear.
    QTest::newRow("cancelled read") << false << RadioFaults() << true << "Read cancelled" << "";
    QTest::newRow("cancelled write") << true << RadioFaults() << true << "Write cancelled" << "";
}

void TransferCommandsTest::runThatDoesNotSucceed()
{
    QFETCH(bool, writing);
    QFETCH(RadioFaults, faults);
    QFETCH(bool, stopAtOnce);
    QFETCH(QString, outcome);
    QFETCH(QString, details);
    MainWindow &w = *m_window;
    w.choosePortName(QStringLiteral("virtual"));
    w.config().setField(3, Alias, QStringLiteral("KEPT"));
    // The faults are set on the session's radio before the run starts.
    virtualRadioOf(w).faults() = faults;

    TransferSeen seen;
    runWhenShown(w, &seen, stopAtOnce);
    writing ? w.writeRadio() : w.readRadio();
    QVERIFY(!seen.result.ok());
    QCOMPARE(seen.outcome, outcome);
    QCOMPARE(lastOperation(w), outcome);
    QCOMPARE(seen.warningShown, !details.isEmpty());
    // A stop pressed at once leaves the gauge at 0 in its normal colour. A fault leaves it short
    // of the maximum and recoloured, with the transfer error line in the dialog and its details
    // behind a visible Details button.
    if (stopAtOnce) {
        QCOMPARE(seen.gauge, 0);
        QVERIFY(!seen.gaugeLooksFailed);
    } else {
        QVERIFY(seen.gauge < ProgressMaximum);
        QVERIFY(seen.gaugeLooksFailed);
        QCOMPARE(w.confirmDialog()->message(), TransferErrorLine);
        QCOMPARE(w.confirmDialog()->details(), details);
        QVERIFY(w.confirmDialog()->detailsButton()->isVisibleTo(w.confirmDialog()));
        QCOMPARE(w.confirmDialog()->detailsButton()->text(), QStringLiteral("Details"));
    }
    // A read that does not succeed changes nothing.
    QCOMPARE(w.config().field(3, Alias), QStringLiteral("KEPT"));
}

void TransferCommandsTest::portErrorNamesDeviceAndCause_data()
{
    QTest::addColumn<bool>("heldElsewhere");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("code");
    QTest::newRow("not found") << false << "not found" << "code: PortUnavailable";
    QTest::newRow("in use") << true << "in use by another program" << "code: PortInUse";
}

void TransferCommandsTest::portErrorNamesDeviceAndCause()
{
    QFETCH(bool, heldElsewhere);
    QFETCH(QString, cause);
    QFETCH(QString, code);
    MainWindow &w = *m_window;
    // In the in-use row the pty supplies a device path and holder opens it first, so the window's
    // own open finds the port in use.
    VirtualRadio radio;
    PtyRadio pty(radio);
    QSerialPort holder;
    // A path expected not to exist, used by the not-found row.
    QString device = QStringLiteral("/dev/kestra-none");
    if (heldElsewhere) {
        QString reason;
        QVERIFY2(pty.open(&reason), qPrintable(reason));
        device = pty.devicePath();
        holder.setPortName(device);
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
    }
    w.choosePortName(device);

    w.readRadio();
    // A port that cannot be opened stops before any transfer window is made. The dialog shows the
    // fixed line, then device and cause, and its details begin with the code and the device.
    QVERIFY(!w.findChild<TransferWindow *>());
    ConfirmDialog *dialog = w.confirmDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->message(), PortErrorLine + "\n" + device + ": " + cause);
    QCOMPARE(dialog->pendingAction(), int(AcknowledgeAction));
    QVERIFY2(dialog->details().startsWith(code + "\nwhere: " + device), qPrintable(dialog->details()));
    QCOMPARE(lastOperation(w), "Read failed: " + device + ": " + cause);
}

void TransferCommandsTest::valueThatCannotBeWrittenStopsTheWrite()
{
    MainWindow &w = *m_window;
    w.choosePortName(QStringLiteral("virtual"));
    RadioConfig &config = w.config();
    config.setField(12, RxFreq, QStringLiteral("433.02500"));
    config.applyNewChannelDefaults(12);
    // 99.9 cannot be encoded, so the write is refused before it starts: no transfer window opens
    // and no frames are sent.
    config.setField(12, RxTone, QStringLiteral("99.9"));
    VirtualRadio &radio = virtualRadioOf(w);
    // Frames are cleared so any frame sent by this write would show.
    radio.clearFrames();

    w.writeRadio();
    QVERIFY(!w.findChild<TransferWindow *>());
    QVERIFY(radio.frames().isEmpty());
    const QStringList message = w.confirmDialog()->message().split('\n');
    QCOMPARE(message.size(), 2);
    QCOMPARE(message.at(0), QStringLiteral("This value cannot be written to the radio:"));
    // The second line names the channel as 012 and the field as RxTone. That same line is the
    // where: of the details and the tail of the last-operation text.
    QVERIFY2(message.at(1).contains("012") && message.at(1).contains("RxTone"), qPrintable(message.at(1)));
    QVERIFY(w.confirmDialog()->details().startsWith("code: NotEncodable\nwhere: " + message.at(1)));
    QCOMPARE(lastOperation(w), "Write failed: " + message.at(1));
}

void TransferCommandsTest::hooksAroundATransfer()
{
    MainWindow &w = *m_window;
    w.choosePortName(QStringLiteral("virtual"));
    auto *controller = w.findChild<TransferController *>();
    VirtualRadio &radio = virtualRadioOf(w);
    // readDone carries the image read, which must equal the virtual radio's bytes.
    QSignalSpy read(controller, &TransferController::readDone);
    QSignalSpy written(controller, &TransferController::writeDone);
    TransferSeen seen;

    runWhenShown(w, &seen);
    w.readRadio();
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.at(0).at(0).value<MemoryImage>().bytes(), radio.image().bytes());

    // Before a write its blocks can be looked at, and the write stopped.
    int planned = 0;
    QString port;
    // Returning false refuses the write after the hook has seen the port name and the plan, which
    // holds more than 2 * ChannelCount blocks; nothing reaches the radio and writeDone does not
    // fire.
    controller->setBeforeWrite([&planned, &port](const QString &to, const WritePlan &plan) {
        planned = int(plan.size());
        port = to;
        return false;
    });
    radio.clearFrames();
    w.writeRadio();
    QVERIFY(planned > 2 * ChannelCount);
    QCOMPARE(port, QStringLiteral("virtual"));
    QVERIFY(!w.findChild<TransferWindow *>());
    QVERIFY(radio.frames().isEmpty());
    QCOMPARE(written.count(), 0);

    // Returning true lets the write run to its end, and writeDone fires once.
    controller->setBeforeWrite([](const QString &, const WritePlan &) { return true; });
    runWhenShown(w, &seen);
    w.writeRadio();
    QVERIFY(seen.result.ok());
    QCOMPARE(written.count(), 1);
}

void TransferCommandsTest::buttonsSpeakTheChosenLanguage()
{
    MainWindow &w = *m_window;
    w.choosePortName(QStringLiteral("virtual"));
    QStringList seen;
    // Queued before writeRadio, it fires while the transfer window is up, as the QVERIFY inside
    // checks. It records the title and button labels and closes the window without starting.
    QTimer::singleShot(0, &w, [&w, &seen] {
        auto *transfer = w.findChild<TransferWindow *>();
        QVERIFY(transfer && transfer->isVisible());
        seen = QStringList{transfer->windowTitle(), transfer->startButton()->text(), transfer->stopButton()->text(),
                           transfer->closeButton()->text()};
        transfer->closeButton()->click();
    });
    w.writeRadio();
    // The menu action keeps its & accelerator while the transfer window's title has none.
    QCOMPARE(w.actions().write->text(), QStringLiteral("&Write to Radio"));
    QCOMPARE(seen, (QStringList{"Write to Radio", "Write", "Cancel", "Close"}));
}

void TransferCommandsTest::portChoiceSurvivesRestart()
{
    // The device name is stored, and on restart the last port menu entry, "Virtual radio", is
    // checked instead of any COM entry. Choosing COM2 afterwards makes the next restart report
    // portName "COM2".
    m_window->choosePortName(QStringLiteral("virtual"));
    m_window.reset();
    m_window = std::make_unique<MainWindow>(settingsPath());
    QCOMPARE(m_window->portName(), QStringLiteral("virtual"));
    QMenu *menu = m_window->actions().portMenu;
    QAction *checked = menu->actions().constLast();
    QCOMPARE(checked->text(), QStringLiteral("Virtual radio"));
    QVERIFY(checked->isChecked());
    QVERIFY(!m_window->actions().ports.at(0)->isChecked());

    m_window->actions().ports.at(1)->trigger();
    m_window.reset();
    m_window = std::make_unique<MainWindow>(settingsPath());
    QCOMPARE(m_window->portName(), QStringLiteral("COM2"));
}

QTEST_MAIN(TransferCommandsTest)
#include "TransferCommands_test.moc"
