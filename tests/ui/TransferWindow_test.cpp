#include "link/ReadProcedure.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"
#include "ui/TransferWindow.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TransferWindowTest : public QObject {
    Q_OBJECT
private slots:
    void runReachesTheEndOfTheGauge();
    void noClosingDuringARunAndStopCancels();
};

void TransferWindowTest::runReachesTheEndOfTheGauge()
{
    VirtualRadio radio;
    TransferWindow window;
    window.prepare(QStringLiteral("频率读出(&R)"), QStringLiteral("读出"), [&radio](RunControl &control) {
        SimulatedClock clock;
        VirtualRadioTransport transport(radio, clock);
        MemoryImage image;
        return readRadio(transport, LinkOptions{}, control, image);
    });
    window.show();
    QSignalSpy finished(&window, &TransferWindow::runFinished);
    window.startButton()->click();
    QVERIFY(!window.startButton()->isEnabled());
    QVERIFY(finished.wait(20000));
    QVERIFY(finished.at(0).at(0).value<RunResult>().ok());
    QCOMPARE(window.gauge()->value(), ProgressMaximum);
    QVERIFY(!window.gauge()->isTextVisible()); // the gauge shows no percentage
    QVERIFY(window.startButton()->isEnabled());
    QCOMPARE(window.startButton()->text(), QStringLiteral("读出"));
    QCOMPARE(window.size(), QSize(332, 174));
}

void TransferWindowTest::noClosingDuringARunAndStopCancels()
{
    TransferWindow window;
    window.prepare(QStringLiteral("频率写入(&W)"), QStringLiteral("调整"), [](RunControl &control) {
        while (!control.cancel)
            QThread::msleep(5);
        RunResult result;
        result.error = linkError(ErrorCode::Cancelled);
        return result;
    });
    window.show();
    QSignalSpy finished(&window, &TransferWindow::runFinished);
    window.startButton()->click();
    window.closeButton()->click();
    window.close();
    QVERIFY(window.isVisible());
    QVERIFY(window.isRunning());
    window.stopButton()->click();
    QVERIFY(finished.wait(20000));
    QVERIFY(finished.at(0).at(0).value<RunResult>().cancelled());
    window.closeButton()->click();
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TransferWindowTest)
#include "TransferWindow_test.moc"
