/*
 * Exercises TransferWindow with Qt Test by calling its show methods directly, playing the part of
 * a transfer run without starting one. Each case builds a fresh window and calls prepare with a
 * command caption and a button label before checking anything. The checks then follow the order
 * showStarted, showProgress and showFinished, and watch the buttons, the gauge, the outcome text
 * and the emitted signals.
 */
#include "link/LinkEngine.h"
#include "ui/TransferWindow.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

RunResult ended(ErrorCode code)
{
    RunResult result;
    // Only a BlockFailed result carries a number; every other code passes -1.
    result.error = linkError(code, code == ErrorCode::BlockFailed ? 0x07E0 : -1);
    return result;
}

bool gaugeLooksFailed(const TransferWindow &window)
{
    // The failed look is detected only as a gauge highlight colour that differs from the window's
    // own, so no particular colour is assumed.
    return window.gauge()->palette().color(QPalette::Highlight) != window.palette().color(QPalette::Highlight);
}

} // namespace

class TransferWindowTest : public QObject {
    Q_OBJECT
private slots:
    void captionWithoutMnemonic_data();
    void captionWithoutMnemonic();
    void endOfRun_data();
    void endOfRun();
    void noClosingDuringARun();
};

void TransferWindowTest::captionWithoutMnemonic_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    // A bracketed mnemonic such as "(&R)" is removed whole, brackets included, while a bare
    // ampersand loses only itself.
    QTest::newRow("bracketed") << QStringLiteral("频率读出(&R)") << QStringLiteral("频率读出");
    QTest::newRow("inside a word") << QStringLiteral("&Write to Radio") << QStringLiteral("Write to Radio");
}

void TransferWindowTest::captionWithoutMnemonic()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    TransferWindow window;
    window.prepare(command, QStringLiteral("读出"));
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.startButton()->text(), QStringLiteral("读出"));
    QCOMPARE(window.size(), QSize(332, 174));
    QVERIFY(!window.gauge()->isTextVisible()); // the gauge shows no percentage
}

void TransferWindowTest::endOfRun_data()
{
    QTest::addColumn<RunResult>("result");
    QTest::addColumn<int>("gauge");
    QTest::addColumn<bool>("failedLook");
    // After progress 40, success fills the gauge to ProgressMaximum, cancelling empties it to 0,
    // and failures keep 40.
    QTest::newRow("done") << RunResult() << ProgressMaximum << false;
    QTest::newRow("cancelled") << ended(ErrorCode::Cancelled) << 0 << false;
    QTest::newRow("failed at a block") << ended(ErrorCode::BlockFailed) << 40 << true;
    QTest::newRow("no answer") << ended(ErrorCode::NoIdentification) << 40 << true;
}

void TransferWindowTest::endOfRun()
{
    QFETCH(RunResult, result);
    QFETCH(int, gauge);
    QFETCH(bool, failedLook);
    TransferWindow window;
    window.prepare(QStringLiteral("频率读出(&R)"), QStringLiteral("读出"));
    window.show();
    QSignalSpy finished(&window, &TransferWindow::runFinished);

    window.showStarted();
    QVERIFY(!window.startButton()->isEnabled());
    QVERIFY(window.stopButton()->isEnabled());
    window.showProgress(40);
    window.showFinished(result, QStringLiteral("what happened"));
    QCOMPARE(window.gauge()->value(), gauge);
    QCOMPARE(gaugeLooksFailed(window), failedLook);
    QCOMPARE(window.outcome(), QStringLiteral("what happened"));
    QVERIFY(window.startButton()->isEnabled());
    QVERIFY(!window.stopButton()->isEnabled());
    // runFinished must fire exactly once per showFinished.
    QCOMPARE(finished.count(), 1);

    // The next run starts afresh.
    window.showStarted();
    QCOMPARE(window.gauge()->value(), 0);
    QVERIFY(!gaugeLooksFailed(window));
    QCOMPARE(window.outcome(), QString());
}

void TransferWindowTest::noClosingDuringARun()
{
    TransferWindow window;
    window.prepare(QStringLiteral("频率写入(&W)"), QStringLiteral("写入"));
    window.show();
    QSignalSpy start(&window, &TransferWindow::startRequested);
    QSignalSpy stop(&window, &TransferWindow::stopRequested);
    window.startButton()->click();
    QCOMPARE(start.count(), 1);
    window.showStarted();
    // While a run is active, neither the close button nor close() hides the window.
    window.closeButton()->click();
    window.close();
    QVERIFY(window.isVisible());
    window.stopButton()->click();
    QCOMPARE(stop.count(), 1);
    window.showFinished(ended(ErrorCode::Cancelled), QStringLiteral("cancelled"));
    // After showFinished the same close button closes the window.
    window.closeButton()->click();
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TransferWindowTest)
#include "TransferWindow_test.moc"
