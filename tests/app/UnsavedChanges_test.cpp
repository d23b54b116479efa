/*
 * Tests that commands which would lose unsaved edits ask first, and that the title and Save follow
 * the current file. init writes two channel files that differ only in channel 9's alias, plus a
 * CSV list, and opens demo.t06. Afterwards channel 9's alias tells which file, if any, is loaded.
 * DialogAnswers answers whatever modal windows a command opens and records each one, so a test can
 * compare the dialogs it saw, in order, with the expected ones.
 */
#include "../support/TestFiles.h"
#include "app/ConfirmDialog.h"
#include "WindowHelpers.h"
#include "app/MainWindow.h"
#include "app/UndoRecorder.h"
#include "file/ChannelFile.h"
#include "model/RadioConfig.h"
#include "ui/CsvImportDialog.h"
#include "ui/TransferWindow.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>

namespace {

// Answers the dialogs a command opens, as a user would, whichever opens
// them and in whatever order: every few milliseconds it looks at the modal
// window on top and answers it once.
class DialogAnswers : public QObject {
public:
    QMessageBox::StandardButton question = QMessageBox::NoButton; // the answer to the unsaved-changes question
    QString fileToChoose; // empty: file dialogs are cancelled
    QStringList seen;     // what was shown: "question: TEXT", "file dialog", "import", "transfer"

    // The timer runs for as long as the object lives, which bounds the dialogs that get answered.
    // It also fires inside the modal loops, since those process timer events.
    DialogAnswers()
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswers::look);
        m_timer.start(5);
    }

private:
    void look()
    {
        QWidget *top = QApplication::activeModalWidget();
        // Each window is answered once, since a closing dialog may still be on top at the next
        // tick.
        if (!top || m_answered.count(top))
            return;
        m_answered.insert(top);
        if (auto *box = qobject_cast<QMessageBox *>(top)) {
            seen << QStringLiteral("question: ") + box->text();
            // The question must offer exactly Save, Discard and Cancel; a failing QCOMPARE returns
            // from look and marks the current test failed.
            QCOMPARE(box->standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            box->button(question)->click();
        } else if (auto *files = qobject_cast<QFileDialog *>(top)) {
            seen << QStringLiteral("file dialog");
            if (fileToChoose.isEmpty()) {
                files->reject();
            } else {
                files->selectFile(fileToChoose);
                // Called through the meta-object, which reaches the dialog's accept slot.
                QMetaObject::invokeMethod(files, "accept");
            }
        } else if (auto *import = qobject_cast<CsvImportDialog *>(top)) {
            seen << QStringLiteral("import");
            import->importButton()->click();
        } else if (auto *transfer = qobject_cast<TransferWindow *>(top)) {
            seen << QStringLiteral("transfer");
            // Closing is tied to runFinished before start is pressed, so the window closes once
            // the run has ended.
            connect(transfer, &TransferWindow::runFinished, transfer, [transfer] { transfer->closeButton()->click(); });
            transfer->startButton()->click();
        }
    }

    QTimer m_timer;
    std::set<QWidget *> m_answered;
};

void endOfTurn() { QCoreApplication::processEvents(); }

const QString Unsaved = QStringLiteral("question: 当前数据尚未保存，是否先保存？");

} // namespace

class UnsavedChangesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleNamesTheFileAndMarksChanges();
    void saveWritesTheCurrentFile();
    void commandsAskFirst_data();
    void commandsAskFirst();
    void nothingUnsavedAsksNothing();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    void edit()
    {
        // Channel 9's alias is empty in demo.t06 and OTHER in other.t06, so EDITED marks the
        // unsaved edit.
        m_window->config().setField(9, Alias, QStringLiteral("EDITED"));
        endOfTurn();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_opened; // the channel file as it was opened
};

void UnsavedChangesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = showWindowWithOneBand(*m_dir);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->choosePortName(QStringLiteral("virtual"));

    // Two channel files, each with a channel of its own.
    RadioConfig scratch;
    scratch.setValueTexts(m_window->config().valueTexts());
    scratch.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
    scratch.setField(9, RxFreq, QStringLiteral("438.50000"));
    scratch.applyNewChannelDefaults(9);
    QVERIFY(ChannelFile::save(scratch, path("demo.t06")).ok());
    scratch.setField(9, Alias, QStringLiteral("OTHER"));
    QVERIFY(ChannelFile::save(scratch, path("other.t06")).ok());
    writeFile(path("list.csv"), "Frequency,Name\r\n439.000000,CSV\r\n");

    QVERIFY(m_window->openPath(path("demo.t06")));
    endOfTurn();
    m_opened = ChannelFile::lines(m_window->config());
}

void UnsavedChangesTest::cleanup() { m_window.reset(); }

void UnsavedChangesTest::titleNamesTheFileAndMarksChanges()
{
    MainWindow &w = *m_window;
    // Qt shows the modified mark at [*]; after the file name the title shows the band.
    QCOMPARE(w.windowTitle(), QStringLiteral("demo.t06[*] - ORT-Kestra    [400-470MHz]"));
    QVERIFY(!w.isWindowModified());
    edit();
    QVERIFY(w.isWindowModified());
    // Undoing back to the opened state clears the mark, and redo sets it again.
    w.actions().undo->trigger();
    QVERIFY(!w.isWindowModified());
    w.actions().redo->trigger();
    QVERIFY(w.isWindowModified());
}

void UnsavedChangesTest::saveWritesTheCurrentFile()
{
    MainWindow &w = *m_window;
    edit();
    DialogAnswers answers;
    QVERIFY(w.saveFile());
    QCOMPARE(answers.seen, QStringList()); // no file dialog: the file opened is written
    QVERIFY(!w.isWindowModified());
    RadioConfig reread;
    reread.setValueTexts(w.config().valueTexts());
    QVERIFY(ChannelFile::open(reread, path("demo.t06")).ok());
    QCOMPARE(reread.field(9, Alias), QStringLiteral("EDITED"));

    // After New there is no file: Save asks for a name, and the title takes it.
    answers.question = QMessageBox::Discard;
    w.actions().newFile->trigger();
    w.confirmDialog()->okButton()->click();
    QCOMPARE(w.currentFile(), QString());
    edit();
    answers.fileToChoose = path("named.t06");
    // With no current file, Save shows a file dialog, where named.t06 is chosen.
    QVERIFY(w.saveFile());
    QCOMPARE(answers.seen, QStringList{"file dialog"});
    QVERIFY(QFile::exists(path("named.t06")));
    QCOMPARE(w.windowTitle(), QStringLiteral("named.t06[*] - ORT-Kestra    [400-470MHz]"));
}

void UnsavedChangesTest::commandsAskFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QString>("alias"); // channel 9's alias afterwards; "closed" for a closed window
    const int cancel = QMessageBox::Cancel;
    const int discard = QMessageBox::Discard;
    const int save = QMessageBox::Save;
    // Cancel stops at the question. Open goes on to the file dialog and loads other.t06, alias
    // OTHER. Read goes on to a transfer, which leaves the alias empty. Save writes demo.t06 before
    // the command goes on.
    QTest::newRow("New, cancelled") << "new" << cancel << QStringList{Unsaved} << "EDITED";
    QTest::newRow("New, discarding") << "new" << discard << QStringList{Unsaved} << "";
    QTest::newRow("Open, cancelled") << "open" << cancel << QStringList{Unsaved} << "EDITED";
    QTest::newRow("Open, discarding") << "open" << discard << QStringList{Unsaved, "file dialog"} << "OTHER";
    QTest::newRow("Open, saving first") << "open" << save << QStringList{Unsaved, "file dialog"} << "OTHER";
    QTest::newRow("Read, cancelled") << "read" << cancel << QStringList{Unsaved} << "EDITED";
    QTest::newRow("Read, discarding") << "read" << discard << QStringList{Unsaved, "transfer"} << "";
    QTest::newRow("Import, cancelled") << "import" << cancel << QStringList{Unsaved} << "EDITED";
    QTest::newRow("Import, discarding") << "import" << discard << QStringList{Unsaved, "file dialog", "import"} << "EDITED";
    QTest::newRow("Exit, cancelled") << "exit" << cancel << QStringList{Unsaved} << "EDITED";
    QTest::newRow("Exit, discarding") << "exit" << discard << QStringList{Unsaved} << "closed";
    QTest::newRow("Exit, saving first") << "exit" << save << QStringList{Unsaved} << "closed";
}

void UnsavedChangesTest::commandsAskFirst()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QStringList, seen);
    QFETCH(QString, alias);
    MainWindow &w = *m_window;
    edit();
    DialogAnswers answers;
    answers.question = QMessageBox::StandardButton(answer);
    // Import chooses the CSV file; every other command chooses other.t06.
    answers.fileToChoose = path(command == QLatin1String("import") ? "list.csv" : "other.t06");
    const MainActions &a = w.actions();
    // Any command name not listed means exit.
    QAction *action = command == QLatin1String("new")    ? a.newFile
                    : command == QLatin1String("open")   ? a.open
                    : command == QLatin1String("read")   ? a.read
                    : command == QLatin1String("import") ? a.importCsv
                                                         : a.exit;
    action->trigger();
    endOfTurn();
    QCOMPARE(answers.seen, seen);
    // Exit hides the window, so in that case the result is compared as closed.
    QCOMPARE(w.isVisible() ? w.config().field(9, Alias) : QStringLiteral("closed"), alias);
    QVERIFY(!w.confirmDialog()->isVisible());
    // A cancelled command leaves the edits unsaved.
    if (answer == QMessageBox::Cancel)
        QVERIFY(w.isWindowModified());

    // Saving first writes the edits into the file opened before the command.
    RadioConfig reread;
    reread.setValueTexts(w.config().valueTexts());
    QVERIFY(ChannelFile::open(reread, path("demo.t06")).ok());
    QCOMPARE(reread.field(9, Alias), answer == QMessageBox::Save ? QStringLiteral("EDITED") : QString());
}

void UnsavedChangesTest::nothingUnsavedAsksNothing()
{
    MainWindow &w = *m_window;
    DialogAnswers answers;
    // With no edits, New asks no unsaved-changes question; its confirmation is cancelled, and exit
    // then closes at once.
    w.actions().newFile->trigger();
    // Only the confirmation New has always asked.
    QVERIFY(w.confirmDialog()->isVisible());
    w.confirmDialog()->cancelButton()->click();
    w.actions().exit->trigger();
    QVERIFY(!w.isVisible());
    QCOMPARE(answers.seen, QStringList());
}

QTEST_MAIN(UnsavedChangesTest)
#include "UnsavedChanges_test.moc"
