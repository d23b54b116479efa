#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Answers the next file dialog with `path` once it is up.
void answerFileDialog(const QString &path)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Typed in, as a user would: a chosen file shows only once the
        // dialog has listed its folder.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept(); // as its Open or Save button does
        if (!dialog->isVisible())
            poll->deleteLater();
    });
    poll->start(10);
}

} // namespace

// The status bar tells what was done last, and when.
class LastOperationTest : public QObject {
    Q_OBJECT
private slots:
    void saveAndOpenAreReported();
};

void LastOperationTest::saveAndOpenAreReported()
{
    QTemporaryDir dir;
    MainWindow window(dir.filePath(QStringLiteral("myini.ini")));
    window.setExecutableDir(QStringLiteral(KESTRA_BIN_DIR));
    window.show();
    window.actions().english->trigger();
    QCOMPARE(window.lastOperationPanel()->text(), QString());
    const QString path = dir.filePath(QStringLiteral("radio.t06"));
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  "));

    answerFileDialog(path);
    window.actions().save->trigger();
    QString shown = window.lastOperationPanel()->text();
    QVERIFY2(time.match(shown).hasMatch(), qPrintable(shown));
    QCOMPARE(shown.remove(time), QStringLiteral("Saved radio.t06"));

    answerFileDialog(path);
    window.actions().open->trigger();
    shown = window.lastOperationPanel()->text();
    QCOMPARE(shown.remove(time), QStringLiteral("Opened radio.t06"));
}

QTEST_MAIN(LastOperationTest)
#include "LastOperation_test.moc"
