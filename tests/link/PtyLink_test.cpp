/*
 * Runs complete transfers through a real serial port opened on a pseudo-terminal and served by a
 * virtual radio. This exercises SerialTransport and the link engine end to end. One test reads and
 * writes a block and then runs again on the same transport. The other hangs up the pseudo-terminal
 * mid-run and expects the run to end with PortLost.
 */
#include "../support/ServedRadio.h"
#include "link/PtyRadio.h"
#include "link/SerialTransport.h"
#include "link/TransferRun.h"
#include "link/VirtualRadio.h"

#include <QThread>
#include <QtTest>
#include <memory>

// The whole serial stack: QSerialPort on a pseudo-terminal with the virtual radio behind it.
class PtyLinkTest : public QObject {
    Q_OBJECT
private slots:
    void readAndWriteThroughPseudoTerminal();
    void pulledCableEndsTheRun();
};

void PtyLinkTest::readAndWriteThroughPseudoTerminal()
{
    ServedRadio served;
    QVERIFY2(served.start(), qPrintable(served.error));
    VirtualRadio &radio = served.radio;
    PtyRadio &pty = served.pty;

    SerialTransport transport(pty.devicePath());
    LinkOptions options;
    options.extraWaitMs = 2000; // a loaded machine may be slow to schedule the radio
    RunControl control;
    const QByteArray record = QByteArray::fromHex("4460060444600604FF00FF00FFFF2D00");
    QByteArray band;
    // The strict read fills band; a failed read leaves it empty, which the comparison below
    // catches.
    const RunResult result = runTransfer(transport, options, control, [&](LinkEngine &engine) {
        band = engine.ReadBlock(0x02C0, 16, TransferRule::Strict).value_or(QByteArray());
        engine.WriteBlock(0x0400, record, TransferRule::Counted);
    });
    // A second run on the same port, as the window allows.
    const RunResult again = runTransfer(transport, options, control, {});
    // The transport and the radio's server are stopped before any check, because a failing QVERIFY
    // returns early and would skip the cleanup.
    transport.close();
    served.stop();

    QVERIFY2(result.ok(), qPrintable(result.describe()));
    QVERIFY2(again.ok(), qPrintable(again.describe()));
    QCOMPARE(band, QByteArray::fromHex("47004000470040004700400047004000"));
    QCOMPARE(radio.image().block(0x0400, 16), record);
    // The radio must have left programming mode once both runs ended.
    QVERIFY(!radio.inProgrammingMode());
}

void PtyLinkTest::pulledCableEndsTheRun()
{
    ServedRadio served;
    QVERIFY2(served.start(), qPrintable(served.error));
    PtyRadio &pty = served.pty;

    SerialTransport transport(pty.devicePath());
    LinkOptions options;
    options.extraWaitMs = 2000;
    RunControl control;
    int blocks = 0;
    const RunResult result = runTransfer(transport, options, control, [&](LinkEngine &engine) {
        // The loop reads the same block until a read fails. After the second success the server
        // stops and the pty hangs up, so the next read must fail.
        while (engine.ReadBlock(0x02C0, 16, TransferRule::Strict)) {
            if (++blocks == 2) {
                served.stop();
                pty.hangUp();
            }
        }
    });
    QCOMPARE(blocks, 2);
    QCOMPARE(result.error.code, ErrorCode::PortLost);
    QVERIFY2(result.describe().contains(QLatin1String("went away")), qPrintable(result.describe()));
    // The transport must be closed after the port is lost.
    QVERIFY(!transport.isOpen());
}

QTEST_GUILESS_MAIN(PtyLinkTest)
#include "PtyLink_test.moc"
