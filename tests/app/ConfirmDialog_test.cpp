#include "app/ConfirmDialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class ConfirmDialogTest : public QObject {
    Q_OBJECT
private slots:
    void askShowsCaptionMessageAndCode();
    void answer_data();
    void answer();
};

void ConfirmDialogTest::askShowsCaptionMessageAndCode()
{
    ConfirmDialog dialog;
    QCOMPARE(dialog.pendingAction(), int(NoAction));
    QCOMPARE(dialog.size(), QSize(334, 161));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("确定"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("取消"));
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));

    dialog.ask(QStringLiteral("Caption"), QStringLiteral("Message"), ClearChannelsAction);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Caption"));
    QCOMPARE(dialog.message(), QStringLiteral("Message"));
    QCOMPARE(dialog.pendingAction(), int(ClearChannelsAction));

    dialog.setButtonTexts(QStringLiteral("OK"), QStringLiteral("Cancel"));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
}

void ConfirmDialogTest::answer_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("newSignals");
    QTest::addColumn<int>("clearSignals");
    QTest::addColumn<int>("codeAfter");

    QTest::newRow("OK on acknowledge") << int(AcknowledgeAction) << true << 0 << 0 << int(AcknowledgeAction);
    QTest::newRow("OK on New") << int(NewAction) << true << 1 << 0 << int(AcknowledgeAction);
    QTest::newRow("OK on clear") << int(ClearChannelsAction) << true << 0 << 1 << int(AcknowledgeAction);
    QTest::newRow("Cancel on New keeps the code") << int(NewAction) << false << 0 << 0 << int(NewAction);
    QTest::newRow("Cancel on clear keeps the code") << int(ClearChannelsAction) << false << 0 << 0 << int(ClearChannelsAction);
}

void ConfirmDialogTest::answer()
{
    QFETCH(int, code);
    QFETCH(bool, ok);
    QFETCH(int, newSignals);
    QFETCH(int, clearSignals);
    QFETCH(int, codeAfter);

    ConfirmDialog dialog;
    QSignalSpy newSpy(&dialog, &ConfirmDialog::newConfirmed);
    QSignalSpy clearSpy(&dialog, &ConfirmDialog::clearChannelsConfirmed);
    dialog.ask(QStringLiteral("c"), QStringLiteral("m"), code);
    (ok ? dialog.okButton() : dialog.cancelButton())->click();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(newSpy.count(), newSignals);
    QCOMPARE(clearSpy.count(), clearSignals);
    QCOMPARE(dialog.pendingAction(), codeAfter);
}

QTEST_MAIN(ConfirmDialogTest)
#include "ConfirmDialog_test.moc"
