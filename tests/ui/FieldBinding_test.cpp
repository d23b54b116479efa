/*
 * Tests check that bindList, bindSwitch, bindNumber and bindText tie a plain Qt control to one
 * RadioConfig entry in both directions. The control takes its object name and its entries, bounds
 * or length from the model, its edits reach the model, and model changes come back to the control.
 * The model's enable rules also set the control's enabled state. The last case destroys the model
 * first and then edits the controls.
 */
#include "model/RadioConfig.h"
#include "ui/FieldBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <memory>

class FieldBindingTest : public QObject {
    Q_OBJECT
private slots:
    void listFollowsEntriesPositionAndEnabledState();
    void switchBothWays();
    void numberTakesBoundsAndIncrement();
    void typingReachesTheModelOnce();
    void controlOutlivingTheModelForwardsNothing();
};

void FieldBindingTest::listFollowsEntriesPositionAndEnabledState()
{
    RadioConfig config;
    QComboBox box;
    bindList(&box, config, ListId::TOT);
    QCOMPARE(box.objectName(), QStringLiteral("TOT"));
    QCOMPARE(box.count(), 8);
    // The box takes the entry's name and its eight entries and opens on position 3.
    QCOMPARE(box.currentText(), QStringLiteral("3分钟"));

    // A language switch replaces the entries and keeps the position.
    QStringList english{QStringLiteral("OFF")};
    // Builds "OFF" plus "1min" to "7min", eight entries like the originals, so the kept position 3
    // reads "3min".
    for (int m = 1; m <= 7; ++m)
        english << QStringLiteral("%1min").arg(m);
    config.setListEntries(ListId::TOT, english);
    QCOMPARE(box.currentText(), QStringLiteral("3min"));

    // Index changes flow to the model, and model positions flow back to the box.
    box.setCurrentIndex(5);
    QCOMPARE(config.position(ListId::TOT), 5);
    config.setList(ListId::TOT, 1);
    QCOMPARE(box.currentIndex(), 1);

    QComboBox band;
    bindList(&band, config, ListId::Band);
    // Band stays disabled until the ExpFreq switch is on.
    QVERIFY(!band.isEnabled());
    config.setSwitch(SwitchId::ExpFreq, true);
    QVERIFY(band.isEnabled());
}

void FieldBindingTest::switchBothWays()
{
    RadioConfig config;
    QCheckBox box;
    bindSwitch(&box, config, SwitchId::KeyLock);
    QVERIFY(!box.isChecked());
    box.click();
    QVERIFY(config.isOn(SwitchId::KeyLock));
    config.setSwitch(SwitchId::KeyLock, false);
    QVERIFY(!box.isChecked());
}

void FieldBindingTest::numberTakesBoundsAndIncrement()
{
    RadioConfig config;
    QSpinBox box;
    // Bounds 100 to 1000 and the start value 400 come from the model; one step adds 100, giving
    // 500.
    bindNumber(&box, config, NumberId::Pretime);
    QCOMPARE(box.minimum(), 100);
    QCOMPARE(box.maximum(), 1000);
    QCOMPARE(box.value(), 400);
    box.stepUp();
    QCOMPARE(config.number(NumberId::Pretime), 500);
    config.setNumber(NumberId::Pretime, 900);
    QCOMPARE(box.value(), 900);
}

void FieldBindingTest::typingReachesTheModelOnce()
{
    RadioConfig config;
    QLineEdit edit;
    bindText(&edit, config, TextId::BOT);
    // The length limit 15 comes from the model; inserting '9' at caret 2 of "12345" gives "129345"
    // with exactly one textChanged signal.
    QCOMPARE(edit.maxLength(), 15);
    QCOMPARE(edit.text(), QStringLiteral("12345"));
    edit.setCursorPosition(2);
    QSignalSpy changes(&config, &RadioConfig::textChanged);
    QTest::keyClick(&edit, '9');
    QCOMPARE(config.text(TextId::BOT), QStringLiteral("129345"));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(edit.cursorPosition(), 3); // the model's echo does not move the caret

    // PttId position 1 disables BOT, so the edit follows that rule too.
    config.setList(ListId::PttId, 1);
    QVERIFY(!edit.isEnabled());
}

void FieldBindingTest::controlOutlivingTheModelForwardsNothing()
{
    auto config = std::make_unique<RadioConfig>();
    QLineEdit edit;
    QComboBox box;
    bindText(&edit, *config, TextId::Private);
    bindList(&box, *config, ListId::Group);
    // Destroys the model while both bindings remain; the later edits pass only if they never reach
    // the freed RadioConfig.
    config.reset();
    edit.setText(QStringLiteral("77")); // window teardown order: must not touch the model
    box.setCurrentIndex(2);
}

QTEST_MAIN(FieldBindingTest)
#include "FieldBinding_test.moc"
