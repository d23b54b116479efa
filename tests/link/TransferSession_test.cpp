/*
 * Checks that a TransferSession opened on the port name virtual keeps one virtual radio across
 * runs and refuses ports that do not exist. A block written at 0x0400 in one run is read back in a
 * later run of the same session. That later run uses the name VIRTUAL and single-head comm mode,
 * under which the session's radio has its echo fault set. A fresh session starts from the factory
 * image.
 */
#include "link/TransferSession.h"
#include "link/VirtualRadio.h"

#include <QtTest>

namespace {

const QByteArray Record = QByteArray::fromHex("4460060444600604FF00FF00FFFF2D00");

} // namespace

class TransferSessionTest : public QObject {
    Q_OBJECT
private slots:
    void virtualRadioKeepsWhatWasWritten();
    void checksThePort();
};

void TransferSessionTest::virtualRadioKeepsWhatWasWritten()
{
    TransferSession session;
    LinkOptions options;
    RunControl control;
    const RunResult written = session.run(QStringLiteral("virtual"), options, control, [](LinkEngine &engine) {
        engine.WriteBlock(0x0400, Record, TransferRule::Counted);
    });
    QVERIFY2(written.ok(), qPrintable(written.describe()));

    // A later run of the same session, through a single-head cable this time.
    options.commMode = CommModeSingleHead;
    QByteArray record;
    const RunResult read = session.run(QStringLiteral("VIRTUAL"), options, control, [&record](LinkEngine &engine) {
        record = engine.ReadBlock(0x0400, 16, TransferRule::Strict).value_or(QByteArray());
    });
    QVERIFY2(read.ok(), qPrintable(read.describe()));
    QCOMPARE(record, Record);
    QVERIFY(session.virtualRadio().faults().echo);

    // Another session has a radio of its own.
    TransferSession other;
    QCOMPARE(other.virtualRadio().image().block(0x0400, 16), VirtualRadio::factoryImage().block(0x0400, 16));
}

void TransferSessionTest::checksThePort()
{
    TransferSession session;
    QVERIFY(session.checkPort(QStringLiteral("virtual")).ok());
    // A missing port fails checkPort with the path as where. run returns the same error without
    // calling the procedure.
    const Error missing = session.checkPort(QStringLiteral("/dev/kestra-none"));
    QCOMPARE(missing.code, ErrorCode::PortUnavailable);
    QCOMPARE(missing.where, QStringLiteral("/dev/kestra-none"));

    LinkOptions options;
    RunControl control;
    bool ran = false;
    const RunResult result = session.run(QStringLiteral("/dev/kestra-none"), options, control, [&ran](LinkEngine &) { ran = true; });
    QCOMPARE(result.error.code, ErrorCode::PortUnavailable);
    QVERIFY(!ran);
}

QTEST_GUILESS_MAIN(TransferSessionTest)
#include "TransferSession_test.moc"
