#include "app/ConfirmDialog.h"
#include "app/MainWindow.h"
#include "app/UndoRecorder.h"
#include "model/RadioConfig.h"
#include "ui/TransferWindow.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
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
    void missingPortShowsThePortError();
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
    // As if saved: the read has no unsaved changes to ask about.
    w.undoRecorder().setClean();
    pressStartWhenShown(w, &result);
    w.readRadio();
    QVERIFY(result.ok());
    QCOMPARE(config.field(7, RxFreq), QStringLiteral("433.02500"));
    QCOMPARE(config.field(7, Alias), QStringLiteral("SEVEN"));
    QVERIFY(!w.confirmDialog()->isVisible());
}

void TransferCommandsTest::missingPortShowsThePortError()
{
    MainWindow &w = *m_window;
    w.setMessageTexts({QStringLiteral("Warning"), QStringLiteral("Port error"), QStringLiteral("Transfer error"), {}, {}, {}});
    w.choosePortName(QStringLiteral("/dev/kestra-none"));
    w.readRadio();
    QVERIFY(!w.findChild<TransferWindow *>());
    QVERIFY(w.confirmDialog()->isVisible());
    QCOMPARE(w.confirmDialog()->message(), QStringLiteral("Port error"));
    QCOMPARE(w.confirmDialog()->pendingAction(), int(AcknowledgeAction));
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
