/*
 * Tests ConfirmDialog on its own. The dialog is filled and shown modally by ask(), which takes a
 * caption, a message, a pending action code and optional details. OK emits the signal that belongs
 * to the pending code and then resets the code, while Cancel only hides the dialog. The tests also
 * cover the details view, which folds out behind its own button, and check that a long message
 * gets the height it needs. Each slot builds a fresh dialog, so no state carries from one test to
 * the next.
 */
#include "app/ConfirmDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class ConfirmDialogTest : public QObject {
    Q_OBJECT
private slots:
    void askShowsCaptionMessageAndCode();
    void answer_data();
    void answer();
    void detailsWaitBehindTheirButton();
    void longMessageFits();
};

void ConfirmDialogTest::askShowsCaptionMessageAndCode()
{
    ConfirmDialog dialog;
    QCOMPARE(dialog.pendingAction(), int(NoAction));
    // The folded size, 334x161, is the baseline: the details tests expect the dialog to come back
    // to exactly this size once the details fold away.
    QCOMPARE(dialog.size(), QSize(334, 161));
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("确定"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("取消"));
    // The title bar has no close, maximize or minimize button, so the dialog can only be left
    // through its own buttons.
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));

    // ask() both fills the dialog and shows it modally. The third argument is the action code that
    // a later OK answer acts on.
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

// Each row gives the code passed to ask(), whether OK is clicked, the expected counts of
// newConfirmed and clearChannelsConfirmed, and the pending code afterwards. OK resets the code to
// AcknowledgeAction, while Cancel leaves it as it was.
void ConfirmDialogTest::answer_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("newSignals");
    QTest::addColumn<int>("clearSignals");
    QTest::addColumn<int>("codeAfter");

    // AcknowledgeAction emits neither signal, so OK on a plain warning only closes it.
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

    // Both buttons hide the dialog, so only the signal counts and the pending code tell the two
    // answers apart.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(newSpy.count(), newSignals);
    QCOMPARE(clearSpy.count(), clearSignals);
    QCOMPARE(dialog.pendingAction(), codeAfter);
}

void ConfirmDialogTest::detailsWaitBehindTheirButton()
{
    ConfirmDialog dialog;
    dialog.setDetailsButtonText(QStringLiteral("Details"));
    // The fourth argument to ask() carries the details. With it the details button shows, while
    // the view stays folded and the size stays at 334x161.
    dialog.ask(QStringLiteral("Warning"), QStringLiteral("Cannot open the serial port."), AcknowledgeAction,
               QStringLiteral("code: PortUnavailable\nwhere: COM2"));
    QCOMPARE(dialog.message(), QStringLiteral("Cannot open the serial port."));
    QCOMPARE(dialog.details(), QStringLiteral("code: PortUnavailable\nwhere: COM2"));
    QVERIFY(dialog.detailsButton()->isVisible());
    QCOMPARE(dialog.detailsButton()->text(), QStringLiteral("Details"));
    QVERIFY(!dialog.detailsView()->isVisible());
    QCOMPARE(dialog.size(), QSize(334, 161));

    // Unfolding grows the dialog and places the view below the button row, with its bottom edge
    // still inside the window.
    dialog.detailsButton()->click();
    QVERIFY(dialog.detailsView()->isVisible());
    QVERIFY(dialog.height() > 161);
    // Below the buttons, whole.
    QVERIFY(dialog.detailsView()->y() > dialog.okButton()->geometry().bottom());
    QVERIFY(dialog.detailsView()->geometry().bottom() < dialog.height());
    QCOMPARE(dialog.detailsView()->toPlainText(), dialog.details());
    // A second click folds the view again and restores the exact folded size.
    dialog.detailsButton()->click();
    QVERIFY(!dialog.detailsView()->isVisible());
    QCOMPARE(dialog.size(), QSize(334, 161));

    // The next warning starts folded; a question has no details at all.
    dialog.detailsButton()->click();
    // The view was unfolded just before this call, and a new ask() with details folds it again.
    dialog.ask(QStringLiteral("Warning"), QStringLiteral("again"), AcknowledgeAction, QStringLiteral("more"));
    QVERIFY(!dialog.detailsView()->isVisible());
    // An ask() without a details argument hides the button and leaves details() empty.
    dialog.ask(QStringLiteral("Confirm"), QStringLiteral("Continue?"), NewAction);
    QVERIFY(!dialog.detailsButton()->isVisible());
    QCOMPARE(dialog.details(), QString());
}

// Ten lines, nine of them long paths, are more than the folded height can hold. Since the width
// must stay 334, the message label can only grow taller.
void ConfirmDialogTest::longMessageFits()
{
    ConfirmDialog dialog;
    // More lines than the folded dialog has room for in any font.
    QStringList lines{QStringLiteral("Cannot open the serial port. Check the COM port setting.")};
    for (int i = 0; i < 9; ++i)
        lines.append(QStringLiteral("/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port%1").arg(i));
    const QString message = lines.join('\n');
    dialog.ask(QStringLiteral("Warning"), message, AcknowledgeAction);
    QLabel *label = nullptr;
    // The message label is found among the dialog's child labels by matching its text; if several
    // match, the last one wins.
    for (QLabel *candidate : dialog.findChildren<QLabel *>())
        if (candidate->text() == message)
            label = candidate;
    QVERIFY(label);
    QCOMPARE(dialog.width(), 334);
    // heightForWidth gives the height the wrapped text needs at the label's current width, and a
    // shorter label would clip lines. On failure both heights are printed.
    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
             qPrintable(QStringLiteral("%1 < %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
}

QTEST_MAIN(ConfirmDialogTest)
#include "ConfirmDialog_test.moc"
