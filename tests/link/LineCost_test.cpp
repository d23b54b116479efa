/*
 * Checks that the line-cost estimate for a write plan matches what happens when that plan is
 * written to a virtual radio through its simulated transport. A one-channel configuration is
 * encoded into write blocks and priced with writeRunCost, then written with writeRadio. The block
 * count, the byte count and, at line speed, the elapsed simulated time are compared with the
 * estimate.
 */
#include "../support/RadioOnCable.h"
#include "link/LineCost.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"
#include "link/WriteProcedure.h"
#include "model/RadioConfig.h"

#include <QtTest>

class LineCostTest : public QObject {
    Q_OBJECT
private slots:
    void matchesAWriteRun_data();
    void matchesAWriteRun();
};

void LineCostTest::matchesAWriteRun_data()
{
    // The rows switch the password on or off and choose whether the transport holds each byte for
    // its line time; only the line-speed row checks elapsed time.
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("lineSpeed");
    QTest::newRow("without the password") << false << false;
    QTest::newRow("with the password") << true << false;
    QTest::newRow("at line speed") << false << true;
}

// What the estimate says is what a write to a radio that answers at once
// puts on the line, and what it takes on a 9600-baud line.
void LineCostTest::matchesAWriteRun()
{
    QFETCH(bool, password);
    QFETCH(bool, lineSpeed);
    RadioConfig config;
    config.setValueTexts(ValueTexts::simplifiedChinese());
    for (ListId band : {ListId::BAND_Rx, ListId::BAND_Tx, ListId::BAND_Rx1, ListId::BAND_Tx1})
        config.selectOrAppend(band, QStringLiteral("400-470MHz"));
    config.setField(1, RxFreq, QStringLiteral("438.50000"));
    config.applyNewChannelDefaults(1);
    config.setSwitch(SwitchId::mimaEnabl, password);
    // The password text is set in every row, so the first two rows differ only in the switch.
    config.setText(TextId::Password, QStringLiteral("123456"));
    const CodecResult<WritePlan> plan = encodeWriteBlocks(config, firstBandChannel(config));
    QVERIFY(plan.ok());
    const LineCost cost = writeRunCost(plan.value);

    VirtualRadio radio;
    SimulatedClock clock;
    VirtualRadioTransport transport(radio, clock);
    transport.setLineSpeed(lineSpeed);
    RunControl control;
    const RunResult result = writeRadio(transport, LinkOptions{}, control, plan.value);
    QVERIFY2(result.ok(), qPrintable(result.describe()));

    // The block count must equal the frames the radio recorded and the plan's own size, and the
    // byte estimate must equal the bytes the run reports.
    QCOMPARE(cost.blocks, framesFrom(radio.frames(), "", "57"));
    QCOMPARE(cost.blocks, int(plan.value.size()));
    QCOMPARE(cost.bytes, result.bytesOnWire);
    if (lineSpeed) {
        // Besides the bytes, only the settling time after opening the port and the end command's wait.
        const double lineUs = double(clock.nowUs() - (PortCycleWaitMs + ShortWaitMs) * 1000);
        // The tolerance is half a percent of the estimate, so an estimate of 2 s allows 10 ms
        // either way.
        QVERIFY2(qAbs(lineUs / 1e6 - cost.seconds()) < cost.seconds() * 0.005,
                 qPrintable(QStringLiteral("%1 s on the line, %2 s estimated").arg(lineUs / 1e6).arg(cost.seconds())));
    }
}

QTEST_GUILESS_MAIN(LineCostTest)
#include "LineCost_test.moc"
