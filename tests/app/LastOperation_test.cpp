/*
 * Checks that the last-operation panel starts empty, then reads "Saved radio.t06" after a save and
 * "Opened radio.t06" after an open of that same file in a temporary directory. English is chosen
 * first, so the panel texts compared are the English ones.
 */
#include "WindowHelpers.h"
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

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

    // The answer is set before each trigger, so that the dialog the command opens is answered with
    // this path.
    answerFileDialogWith(path);
    window.actions().save->trigger();
    QCOMPARE(lastOperation(window), QStringLiteral("Saved radio.t06"));

    answerFileDialogWith(path);
    window.actions().open->trigger();
    QCOMPARE(lastOperation(window), QStringLiteral("Opened radio.t06"));
}

QTEST_MAIN(LastOperationTest)
#include "LastOperation_test.moc"
