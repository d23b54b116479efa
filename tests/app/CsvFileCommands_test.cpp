/*
 * Drives MainWindow's CSV import and export commands against a temporary directory that holds a
 * three-row list. importCsvFile() shows a modal CsvImportDialog and returns only once it has been
 * answered, so each test queues its answer with whenDialogShows() before making the call. The
 * queued timer fires inside the dialog's own event loop. Import previews the parsed channels and
 * notes, changes the configuration only when the import button is pressed, and adds exactly one
 * undo step. Cancelling the dialog or giving a file with an unreadable header leaves the
 * configuration untouched.
 */
#include "../support/TestFiles.h"
#include "app/ConfirmDialog.h"
#include "WindowHelpers.h"
#include "app/MainWindow.h"
#include "app/UndoRecorder.h"
#include "file/ChannelFile.h"
#include "model/RadioConfig.h"
#include "ui/CsvImportDialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Hands the import dialog, once it is up, to `answer`.
void whenDialogShows(QWidget *window, const std::function<void(CsvImportDialog *)> &answer)
{
    // A zero-delay timer runs on the next event-loop pass, which happens inside the modal dialog's
    // loop, so activeModalWidget() is the dialog by then. answer is captured by value so it
    // outlives this function. A failing QVERIFY here returns only from the lambda, not from the
    // test.
    QTimer::singleShot(0, window, [answer] {
        auto *dialog = qobject_cast<CsvImportDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(dialog);
    });
}

} // namespace

class CsvFileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void importShowsWhatItWillDoThenIsOneStep();
    void cancelChangesNothing();
    void unreadableFileIsReported();
    void exportThenImportGivesTheChannelsBack();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }

    // Replaced in init() for every test, so each test writes and reads its own list.csv.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void CsvFileCommandsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The import notes below expect this window's band to be 400-470 MHz.
    m_window = showWindowWithOneBand(*m_dir);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // There are three data rows: channel 3 is in band, channel 4 is at 145.5 MHz and out of band,
    // and channel 5 has a minus duplex with a 7.6 offset. Import should take 3 and 5 and skip 4.
    writeFile(path("list.csv"), "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\r\n"
                            "3,home,438.500000,,0,TSQL,88.5,88.5,FM\r\n"
                            "4,vhf,145.500000,,0,,88.5,88.5,FM\r\n"
                            "5,RPT,439.125000,-,7.6,Tone,67.0,88.5,NFM\r\n");
}

void CsvFileCommandsTest::cleanup() { m_window.reset(); }

void CsvFileCommandsTest::importShowsWhatItWillDoThenIsOneStep()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    // Events queued by the window's startup are handled first, so they land before the snapshot
    // and the undo index are taken rather than during the import.
    QCoreApplication::processEvents();
    const QStringList before = ChannelFile::lines(c);
    const int steps = w.undoRecorder().stack().index();
    whenDialogShows(&w, [&c](CsvImportDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("导入CSV"));
        // The summary counts two channels to import and one skipped row.
        QCOMPARE(dialog->summary()->text(), QStringLiteral("将导入 2 个信道，跳过 1 行。"));
        QTableWidget *channels = dialog->channels();
        QCOMPARE(channels->rowCount(), 2);
        QCOMPARE(channels->horizontalHeaderItem(1)->text(), QStringLiteral("行"));
        QCOMPARE(channels->horizontalHeaderItem(2)->text(), QStringLiteral("接收频率"));
        const QStringList first{channels->item(0, 0)->text(), channels->item(0, 1)->text(), channels->item(0, 2)->text(),
                                channels->item(0, 3)->text(), channels->item(0, 11)->text()};
        QCOMPARE(first, (QStringList{"003", "2", "438.50000", "88.5", "HOME"}));
        QCOMPARE(channels->item(1, 0)->text(), QStringLiteral("005"));
        QStringList notes;
        for (int i = 0; i < dialog->notes()->count(); ++i)
            notes << dialog->notes()->item(i)->text();
        QCOMPARE(notes, (QStringList{"line 2: Name \"home\" becomes \"HOME\"",
                                     "line 3: skipped: frequency 145.5 MHz is outside the band 400-470 MHz"}));
        // Nothing has changed while the user looks.
        QVERIFY(c.channel(3).isEmpty());
        // Clicking import accepts the dialog, after which importCsvFile() applies the rows and
        // returns true.
        dialog->importButton()->click();
    });
    QVERIFY(w.importCsvFile(path("list.csv")));
    // Channel 5's transmit frequency is derived: 439.125 minus the 7.6 offset of the minus duplex
    // gives 431.525, stored as 431.52500.
    QCOMPARE(c.field(3, RxTone), QStringLiteral("88.5"));
    QCOMPARE(c.field(5, TxFreq), QStringLiteral("431.52500"));
    QVERIFY(c.channel(4).isEmpty());
    // The whole import is a single undo step, and undoing it brings back the exact channel-file
    // lines.
    QCOMPARE(w.undoRecorder().stack().index(), steps + 1);
    w.actions().undo->trigger();
    QCOMPARE(ChannelFile::lines(c), before);
}

void CsvFileCommandsTest::cancelChangesNothing()
{
    MainWindow &w = *m_window;
    QCoreApplication::processEvents();
    const QStringList before = ChannelFile::lines(w.config());
    // reject() acts as Cancel: the call returns false and the undo stack never gains a command.
    whenDialogShows(&w, [](CsvImportDialog *dialog) { dialog->reject(); });
    QVERIFY(!w.importCsvFile(path("list.csv")));
    // Events are processed again so that anything queued by the cancelled import runs before the
    // comparison.
    QCoreApplication::processEvents();
    QCOMPARE(ChannelFile::lines(w.config()), before);
    QCOMPARE(w.undoRecorder().stack().count(), 0);
}

void CsvFileCommandsTest::unreadableFileIsReported()
{
    MainWindow &w = *m_window;
    // A header without a Frequency column cannot be parsed, so no import dialog is queued. The
    // error appears in the confirm dialog, prefixed with the file path and the line.
    writeFile(path("nothing.csv"), "Name,Comment\r\nx,y\r\n");
    QVERIFY(!w.importCsvFile(path("nothing.csv")));
    QVERIFY(w.confirmDialog()->isVisible());
    QCOMPARE(w.confirmDialog()->message(), path("nothing.csv") + ": line 1: the header has no Frequency column");
    w.confirmDialog()->okButton()->click();
}

// The export holds every channel in use; imported into an emptied table it
// gives back every field the list has a column for.
void CsvFileCommandsTest::exportThenImportGivesTheChannelsBack()
{
    MainWindow &w = *m_window;
    RadioConfig &c = w.config();
    // The import comes first so that the table holds channels 3 and 5 before the export.
    whenDialogShows(&w, [](CsvImportDialog *dialog) { dialog->importButton()->click(); });
    QVERIFY(w.importCsvFile(path("list.csv")));
    const QStringList imported = ChannelFile::lines(c);
    // The export writes a header plus two channel rows, three CRLF line ends in all, and raises no
    // visible report on success.
    QVERIFY(w.exportCsvFileTo(path("out.csv")));
    QVERIFY(!w.report() || !w.report()->isVisible());
    QCOMPARE(fileBytes(path("out.csv")).count("\r\n"), 3);

    // After clearChannels the second import must give no notes: the exported names are already
    // upper case and both frequencies are in band.
    c.clearChannels();
    whenDialogShows(&w, [](CsvImportDialog *dialog) {
        QCOMPARE(dialog->notes()->count(), 0);
        dialog->importButton()->click();
    });
    QVERIFY(w.importCsvFile(path("out.csv")));
    QCOMPARE(ChannelFile::lines(c), imported);
}

QTEST_MAIN(CsvFileCommandsTest)
#include "CsvFileCommands_test.moc"
