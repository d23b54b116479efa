#include "app/ConfirmDialog.h"
#include "app/MainWindow.h"
#include "link/PtyRadio.h"
#include "link/VirtualRadio.h"
#include "model/RadioConfig.h"
#include "ui/TransferWindow.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// Presses start in the transfer window once it is up, and closes it when the run is over.
void pressStartWhenShown(MainWindow &window, RunResult *result)
{
    QTimer::singleShot(0, &window, [&window, result] {
        auto *transfer = window.findChild<TransferWindow *>();
        QVERIFY(transfer && transfer->isVisible());
        QObject::connect(transfer, &TransferWindow::runFinished, transfer, [transfer, result](const RunResult &r) {
            *result = r;
            transfer->closeButton()->click();
        });
        transfer->startButton()->click();
    });
}

} // namespace

class TransferCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writeThenReadTheVirtualRadio();
    void portErrorNamesDeviceAndCause_data();
    void portErrorNamesDeviceAndCause();
    void buttonsSpeakTheChosenLanguage();
    void portChoiceSurvivesRestart();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("myini.ini")); }
};

void TransferCommandsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<MainWindow>(settingsPath());
    m_window->setExecutableDir(QStringLiteral(KESTRA_BIN_DIR));
    m_window->show();
}

void TransferCommandsTest::writeThenReadTheVirtualRadio()
{
    MainWindow &w = *m_window;
    RadioConfig &config = w.config();
    w.choosePortName(QStringLiteral("virtual"));
    RunResult result;

    // Whatever the window held is replaced by what the radio holds.
    pressStartWhenShown(w, &result);
    w.readRadio();
    QVERIFY2(result.ok(), qPrintable(result.describe()));
    QCOMPARE(config.field(1, Alias), QStringLiteral("LOCAL"));

    config.setField(7, RxFreq, QStringLiteral("433.02500"));
    config.applyNewChannelDefaults(7);
    config.setField(7, Alias, QStringLiteral("SEVEN"));
    pressStartWhenShown(w, &result);
    w.writeRadio();
    QVERIFY2(result.ok(), qPrintable(result.describe()));

    config.clearChannels();
    pressStartWhenShown(w, &result);
    w.readRadio();
    QVERIFY(result.ok());
    QCOMPARE(config.field(7, RxFreq), QStringLiteral("433.02500"));
    QCOMPARE(config.field(7, Alias), QStringLiteral("SEVEN"));
    QVERIFY(!w.confirmDialog()->isVisible());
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
    w.actions().english->trigger();
    VirtualRadio radio;
    PtyRadio pty(radio);
    QSerialPort holder;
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
    QVERIFY(!w.findChild<TransferWindow *>());
    ConfirmDialog *dialog = w.confirmDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->message(), "Cannot open the serial port. Check the COM port setting.\n" + device + ": " + cause);
    QCOMPARE(dialog->pendingAction(), int(AcknowledgeAction));
    QVERIFY2(dialog->details().startsWith(code + "\nwhere: " + device), qPrintable(dialog->details()));
}

void TransferCommandsTest::buttonsSpeakTheChosenLanguage()
{
    MainWindow &w = *m_window;
    w.actions().english->trigger();
    w.choosePortName(QStringLiteral("virtual"));
    QStringList seen;
    QTimer::singleShot(0, &w, [&w, &seen] {
        auto *transfer = w.findChild<TransferWindow *>();
        QVERIFY(transfer && transfer->isVisible());
        seen = QStringList{transfer->windowTitle(), transfer->startButton()->text(), transfer->stopButton()->text(),
                           transfer->closeButton()->text()};
        transfer->closeButton()->click();
    });
    w.writeRadio();
    QCOMPARE(seen, (QStringList{w.actions().write->text(), "Write", "Cancel", "Close"}));
}

void TransferCommandsTest::portChoiceSurvivesRestart()
{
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
