/*
 * Drives MainWindow against the virtual radio. The tests cover backups of reads and writes, the
 * backups dialog, the write preview and the verify report, remembered transfer check boxes, and
 * the choice of language. Each dialog is answered by a QTimer::singleShot(0) callback queued
 * before the command that opens it. The checks right after each command rely on the command
 * returning only after its dialogs were answered. init gives every test its own temporary folder
 * for the settings file and, through XDG_DATA_HOME, for the backups.
 */
#include "../support/TestFiles.h"
#include "../support/RadioOnCable.h"
#include "WindowHelpers.h"
#include "app/ConfirmDialog.h"
#include "app/MainWindow.h"
#include "app/TransferController.h"
#include "app/TransferLogView.h"
#include "app/UndoRecorder.h"
#include "file/BackupStore.h"
#include "link/TransferSession.h"
#include "link/VirtualRadio.h"
#include "model/MemoryMap.h"
#include "model/RadioConfig.h"
#include "ui/BackupsDialog.h"
#include "ui/TransferWindow.h"
#include "ui/WritePreviewDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QString Virtual = QStringLiteral("virtual");

// findChildren searches the whole tree, so nested dialogs are found too. Null when no child of
// that type is visible.
template <typename T> T *shown(const QWidget &parent)
{
    for (T *widget : parent.findChildren<T *>())
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// One string per row, the cells joined with " | ". For example, item CH002, field Alias, PMR-1 and
// PMR-2 give "CH002 | Alias | PMR-1 | PMR-2". Every cell must have an item.
QStringList rowsOf(const QTableWidget &table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.item(row, column)->text();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Starts the run once the transfer window is up, after `prepare`, and notes how it ended.
void startWhenShown(MainWindow &window, RunResult *result, const TransferStep &prepare = {})
{
    startTransferWhenShown(window, prepare, [result](TransferWindow &, const RunResult &r) { *result = r; });
}

// Once the write preview is up: notes its message and rows, then writes (and
// runs the transfer as startWhenShown does) or cancels.
struct PreviewSeen {
    QString message;
    QStringList rows;
    QString acceptText;
};

// Runs once the preview is open. It fails when no preview is shown or the one shown has no accept
// button, as the verify report has none. When writing, the transfer handler is queued before the
// accept click, so it is waiting when the transfer window opens.
void answerPreview(MainWindow &window, PreviewSeen *seen, bool write, RunResult *result,
                   const std::function<void(TransferWindow &)> &prepare = {})
{
    QTimer::singleShot(0, &window, [&window, seen, write, result, prepare] {
        auto *preview = shown<WritePreviewDialog>(window);
        QVERIFY(preview && preview->acceptButton());
        *seen = {preview->messageLabel()->text(), rowsOf(*preview->table()), preview->acceptButton()->text()};
        if (write) {
            startWhenShown(window, result, prepare);
            preview->acceptButton()->click();
        } else {
            preview->closeButton()->click();
        }
    });
}

// Read requests the virtual radio received before the first write of the last run; -1 without a write.
int readsBeforeFirstWrite(const QStringList &frames)
{
    // No write frames at all give -1.
    if (framesFrom(frames, "", "57") == 0)
        return -1;
    return framesFrom(frames, "", "52") - framesFrom(frames, "57", "52");
}
// Makes the backups folder impossible to create: a file stands in its place.
void blockFolder(const QString &folder)
{
    // Removing the folder and creating a plain file at its path makes any later attempt to create
    // the folder fail.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
}

} // namespace

class BackupCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readKeepsABackup();
    void backupsDialogListsOpensAndUses();
    void previewShowsWhatTheWriteChanges();
    void verifyFindsWhatTheRadioDidNotStore();
    void backupBeforeWrite();
    void checkBoxesAreRemembered();
    void speaksTheChosenLanguage();

private:
    // The window reads its settings from this file and writes them back to it when it is
    // destroyed, which checkBoxesAreRemembered relies on.
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("myini.ini")); }
    void openWindow()
    {
        m_window = std::make_unique<MainWindow>(settingsPath());
        m_window->setExecutableDir(QStringLiteral(KESTRA_BIN_DIR));
        m_window->show();
        // All transfers in these tests go to the virtual radio.
        m_window->choosePortName(Virtual);
    }
    // The session is reached through the window's TransferController child.
    TransferSession &session() { return m_window->findChild<TransferController *>()->session(); }
    VirtualRadio &radio() { return session().virtualRadio(); }
    QString text(int number) const { return m_window->messageTexts().text(number); }
    // The handler is queued before readRadio, so result holds the run's outcome by the time
    // readRadio returns.
    RunResult read()
    {
        RunResult result;
        startWhenShown(*m_window, &result);
        m_window->readRadio();
        return result;
    }
    // Lists the kept backups and keeps only those of the given kind.
    std::vector<Backup> backups(const QString &kind) const
    {
        std::vector<Backup> found;
        for (const Backup &backup : BackupStore::forApplication().list())
            if (backup.kind == kind)
                found.push_back(backup);
        return found;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void BackupCommandsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The window's backups go into a data folder of the test's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("data"))));
    openWindow();
}

void BackupCommandsTest::cleanup()
{
    // The window is destroyed before the folder, so it can still write its settings into the
    // folder.
    m_window.reset();
    m_dir.reset();
}

void BackupCommandsTest::readKeepsABackup()
{
    MainWindow &w = *m_window;
    QVERIFY(read().ok());
    const std::vector<Backup> kept = backups(ReadBackup);
    // A first read keeps exactly one read backup. It holds the factory image and a channel file,
    // and it records three channels in use.
    QCOMPARE(int(kept.size()), 1);
    QCOMPARE(fileBytes(kept[0].imagePath), VirtualRadio::factoryImage().bytes());
    QVERIFY(QFile::exists(kept[0].channelFilePath));
    QCOMPARE(kept[0].channelsInUse, 3);
    // After a read, the session knows what the radio holds.
    QCOMPARE(session().knownContent(Virtual), std::optional<MemoryImage>(VirtualRadio::factoryImage()));

    // A backup that cannot be kept is a warning beside the outcome; the read stands.
    const QString folder = BackupStore::forApplication().folder();
    blockFolder(folder);
    // Clearing the channels first makes the second read's effect visible: channel 1's alias is
    // LOCAL again.
    w.config().clearChannels();
    w.undoRecorder().setClean();
    QVERIFY(read().ok());
    QCOMPARE(w.config().field(1, Alias), QStringLiteral("LOCAL"));
    const QString last = w.lastOperationPanel()->text();
    QVERIFY2(last.contains(text(PackText::ReadBackupFailedText) + "  " + folder), qPrintable(last));
    // A failed read backup only adds a warning to the last-operation panel, with no confirm
    // dialog.
    QVERIFY(!w.confirmDialog()->isVisible());
}

void BackupCommandsTest::backupsDialogListsOpensAndUses()
{
    MainWindow &w = *m_window;
    const BackupStore store = BackupStore::forApplication();
    // An older backup of the factory radio, a newer one without channel 2.
    const MemoryImage factory = VirtualRadio::factoryImage();
    MemoryImage fewer = factory;
    // The newer image has channel 2's 16-byte record filled with 0xFF.
    fewer.setBlock(MemoryMap::channelRecord(2).address, QByteArray(16, char(0xFF)));
    const QDateTime older(QDate(2026, 3, 1), QTime(9, 30, 5));
    QVERIFY(store.keep(ReadBackup, factory, nullptr, older).ok());
    QVERIFY(store.keep(BeforeWriteBackup, fewer, nullptr, older.addDays(2)).ok());

    // Open takes the image into the window as a read would; Save then asks for a channel file's name.
    QStringList rows;
    QTimer::singleShot(0, &w, [&] {
        auto *dialog = shown<BackupsDialog>(w);
        QVERIFY(dialog);
        rows = rowsOf(*dialog->table());
        QVERIFY(!dialog->emptyLabel()->isVisible());
        // Rows are listed newest first, so row 1 is the older read backup with the factory image.
        // Opening it gives channel 2 its receive frequency back.
        dialog->table()->selectRow(1);
        dialog->openButton()->click();
    });
    w.actions().backups->trigger();
    const QString folder = store.folder();
    // Each row shows the time, the kind, the channels in use (2 for the image without channel 2),
    // the band and the image path.
    QCOMPARE(rows, (QStringList{"2026-03-03 09:30:05 | " + text(PackText::BeforeWriteBackupKind) + " | 2 | 400-470MHz | " + folder
                                    + "/20260303-093005-before-write.img",
                                "2026-03-01 09:30:05 | " + text(PackText::ReadBackupKind) + " | 3 | 400-470MHz | " + folder
                                    + "/20260301-093005-read.img"}));
    QCOMPARE(w.config().field(2, RxFreq), QStringLiteral("446.00625"));
    QCOMPARE(w.config().field(3, RxFreq), QStringLiteral("439.12500"));
    // An opened backup does not become the current file.
    QCOMPARE(w.currentFile(), QString());

    // The other button takes a backup for what the radio holds now.
    QTimer::singleShot(0, &w, [&] {
        auto *dialog = shown<BackupsDialog>(w);
        QVERIFY(dialog);
        // The test selects nothing, and the check below shows that the image without channel 2 was
        // taken as the radio's content.
        dialog->useButton()->click();
    });
    w.actions().backups->trigger();
    QCOMPARE(session().knownContent(Virtual), std::optional<MemoryImage>(fewer));

    // A backup whose image has gone opens from its channel file, which Save then leaves alone.
    QVERIFY(store.keep(ReadBackup, factory, &w.config(), older.addDays(5)).ok());
    const QString newest = folder + "/20260306-093005-read";
    QVERIFY(QFile::remove(newest + ".img"));
    QTimer::singleShot(0, &w, [&] {
        auto *dialog = shown<BackupsDialog>(w);
        QVERIFY(dialog);
        dialog->openButton()->click();
    });
    w.actions().backups->trigger();
    // The channel file goes into the recent files, while the current file stays empty.
    QCOMPARE(w.recentFiles().value(0), newest + ".t06");
    QCOMPARE(w.currentFile(), QString());

    // With the folder gone, the dialog shows its empty label and disables open and use.
    QVERIFY(QDir(folder).removeRecursively());
    bool emptyShown = false;
    QTimer::singleShot(0, &w, [&] {
        auto *dialog = shown<BackupsDialog>(w);
        QVERIFY(dialog);
        emptyShown = dialog->emptyLabel()->isVisible() && dialog->emptyLabel()->text() == text(PackText::NoBackupsText)
                     && !dialog->openButton()->isEnabled() && !dialog->useButton()->isEnabled();
        dialog->closeButton()->click();
    });
    w.actions().backups->trigger();
    QVERIFY(emptyShown);
}

void BackupCommandsTest::previewShowsWhatTheWriteChanges()
{
    MainWindow &w = *m_window;
    RadioConfig &config = w.config();
    QVERIFY(read().ok());
    // The changes are a new channel 7, a new alias for channel 2 and a new TOT choice, so each
    // kind of row appears in the preview.
    config.setField(7, RxFreq, QStringLiteral("433.02500"));
    config.applyNewChannelDefaults(7);
    config.setField(2, Alias, QStringLiteral("PMR-2"));
    config.setList(ListId::TOT, 5);
    const MemoryImage before = radio().image();

    // Cancelled: no transfer window, nothing sent.
    PreviewSeen seen;
    RunResult result;
    radio().clearFrames();
    // Closing the preview starts no transfer window and sends no frame.
    answerPreview(w, &seen, false, &result);
    w.writeRadio();
    QVERIFY(!shown<TransferWindow>(w));
    QVERIFY(radio().frames().isEmpty());
    QCOMPARE(seen.message, text(PackText::PreviewBasisText).arg(Virtual));
    QVERIFY(seen.rows.contains(QStringLiteral("CH002 | Alias | PMR-1 | PMR-2")));
    QVERIFY(seen.rows.contains(QStringLiteral("CH007 | RxFreq |  | 433.02500")));
    // The settings rows follow the channel rows, so TOT comes last, with 3 as its value before the
    // write.
    QVERIFY2(seen.rows.constLast().startsWith(QLatin1String("TOT |  | 3 ")), qPrintable(seen.rows.join('\n')));
    // The pattern matches CH00 followed by any digit other than 2 or 7, so no other single-digit
    // channel may appear.
    QCOMPARE(seen.rows.filter(QRegularExpression(QStringLiteral("^CH00[^27]"))), QStringList());

    // Written, and verified by default: the session knows what the radio holds.
    answerPreview(w, &seen, true, &result);
    w.writeRadio();
    QVERIFY2(result.ok(), qPrintable(result.describe()));
    QVERIFY(radio().image() != before);
    QCOMPARE(session().knownContent(Virtual), std::optional<MemoryImage>(radio().image()));
    QVERIFY(w.lastOperationPanel()->text().endsWith(text(PackText::VerifiedText)));

    // The same again: nothing differs, and nothing is written unless the
    // user says another radio is on the cable.
    radio().clearFrames();
    answerPreview(w, &seen, false, &result);
    w.writeRadio();
    // With nothing changed, the preview says so above the basis line, has no rows, and its accept
    // button becomes write anyway.
    QCOMPARE(seen.message, text(PackText::NothingDiffersText) + '\n' + text(PackText::PreviewBasisText).arg(Virtual));
    QCOMPARE(seen.rows, QStringList());
    QCOMPARE(seen.acceptText, text(PackText::WriteAnywayButton));
    QVERIFY(radio().frames().isEmpty());
    answerPreview(w, &seen, true, &result);
    w.writeRadio();
    QVERIFY(result.ok());
    QVERIFY(!radio().frames().isEmpty());
}

// A radio that acknowledges a block without storing it: the verify names the
// channel and field, and the session knows what the radio holds instead.
void BackupCommandsTest::verifyFindsWhatTheRadioDidNotStore()
{
    MainWindow &w = *m_window;
    QVERIFY(read().ok());
    // The radio acknowledges channel 1's record but keeps its old content.
    radio().faults().unstoredWrites = {MemoryMap::channelRecord(1).address};
    w.config().setField(1, RxFreq, QStringLiteral("439.50000"));
    PreviewSeen seen;
    RunResult result;
    QStringList reportSeen;
    bool logWaited = false;
    // When this handler runs, the verify report must be visible without an accept button and the
    // run's log not yet shown. Closing the report must then bring up the log.
    answerPreview(w, &seen, true, &result, [&](TransferWindow &transfer) {
        QObject::connect(&transfer, &TransferWindow::runFinished, &transfer, [&] {
            auto *report = shown<WritePreviewDialog>(w);
            QVERIFY(report && !report->acceptButton());
            reportSeen << report->windowTitle() << report->messageLabel()->text()
                       << report->table()->horizontalHeaderItem(2)->text() << rowsOf(*report->table());
            QVERIFY(!w.confirmDialog()->isVisible());
            // The run's trace is offered too, once the report has been read.
            QVERIFY(!shown<TransferLogView>(transfer));
            report->closeButton()->click();
            auto *log = shown<TransferLogView>(transfer);
            logWaited = log != nullptr;
            if (log)
                log->close();
        });
    });
    w.writeRadio();
    QCOMPARE(result.error.code, ErrorCode::VerifyFailed);
    // The report's third column is headed with the text for after the write. The row shows the
    // written 439.50000 against the 438.50000 the radio kept.
    QCOMPARE(reportSeen, (QStringList{w.messageTexts().WarningCaption, text(PackText::VerifyFailedText),
                                      text(PackText::AfterTheWriteHeading), "CH001 | RxFreq | 439.50000 | 438.50000"}));
    QVERIFY(logWaited);
    QVERIFY2(w.lastOperationPanel()->text().contains(text(PackText::VerifyFailedCause).arg("0310")),
             qPrintable(w.lastOperationPanel()->text()));
    // After the failed verify, the session knows the radio's real content, not what was sent.
    QCOMPARE(session().knownContent(Virtual), std::optional<MemoryImage>(radio().image()));

    // The next preview shows what the radio holds instead; unverified, the same write passes for done.
    answerPreview(w, &seen, true, &result, [](TransferWindow &transfer) {
        transfer.findChild<QCheckBox *>(QStringLiteral("verifyAfterWriting"))->setChecked(false);
    });
    w.writeRadio();
    // The next preview compares against that real content, so the only row goes from 438.50000
    // back to 439.50000.
    QCOMPARE(seen.rows, QStringList{"CH001 | RxFreq | 438.50000 | 439.50000"});
    QVERIFY2(result.ok(), qPrintable(result.describe()));
    // A write not read back leaves the radio unknown: the next write has no preview.
    QCOMPARE(session().knownContent(Virtual), std::nullopt);
}

void BackupCommandsTest::backupBeforeWrite()
{
    MainWindow &w = *m_window;
    // Ticks the backup check box in the transfer window before the run starts.
    const auto tickBackup = [](TransferWindow &transfer) {
        transfer.findChild<QCheckBox *>(QStringLiteral("backupBeforeWriting"))->setChecked(true);
    };
    // Nothing known of the radio: no preview, and the radio is read in the
    // same run, before the write.
    w.config().setField(1, RxFreq, QStringLiteral("433.02500"));
    w.config().applyNewChannelDefaults(1);
    RunResult result;
    radio().clearFrames();
    startWhenShown(w, &result, tickBackup);
    w.writeRadio();
    QVERIFY2(result.ok(), qPrintable(result.describe()));
    // With nothing known of the radio, the whole radio is read in the same run before the first
    // write.
    QVERIFY(readsBeforeFirstWrite(radio().frames()) > 400);
    std::vector<Backup> kept = backups(BeforeWriteBackup);
    QCOMPARE(int(kept.size()), 1);
    // That first backup holds the factory image the radio had before the write.
    QCOMPARE(fileBytes(kept[0].imagePath), VirtualRadio::factoryImage().bytes());
    QVERIFY(QFile::exists(kept[0].channelFilePath));

    // Known after that write: kept without reading the radio again.
    const MemoryImage known = radio().image();
    w.config().setField(1, RxFreq, QStringLiteral("434.02500"));
    PreviewSeen seen;
    radio().clearFrames();
    answerPreview(w, &seen, true, &result);
    w.writeRadio();
    QVERIFY2(result.ok(), qPrintable(result.describe()));
    QCOMPARE(readsBeforeFirstWrite(radio().frames()), 1); // the band check
    kept = backups(BeforeWriteBackup);
    QCOMPARE(int(kept.size()), 2);
    // The second backup holds the content the session knew after the first write.
    QVERIFY(std::any_of(kept.begin(), kept.end(), [&](const Backup &b) { return fileBytes(b.imagePath) == known.bytes(); }));

    // No backup, no write.
    const QString folder = BackupStore::forApplication().folder();
    blockFolder(folder);
    const MemoryImage before = radio().image();
    w.config().setField(1, RxFreq, QStringLiteral("435.02500"));
    answerPreview(w, &seen, true, &result);
    w.writeRadio();
    // When the backup cannot be kept, the run ends with FileWrite and the radio keeps its content.
    // The confirm dialog, opened with the warning and the folder, is answered by the click below.
    QCOMPARE(result.error.code, ErrorCode::FileWrite);
    QCOMPARE(radio().image(), before);
    QVERIFY(w.confirmDialog()->isVisible());
    QVERIFY2(w.confirmDialog()->message().startsWith(text(PackText::WriteBackupFailedText) + "  " + folder),
             qPrintable(w.confirmDialog()->message()));
    w.confirmDialog()->okButton()->click();
    // Nothing was sent: the radio is still known.
    QCOMPARE(session().knownContent(Virtual), std::optional<MemoryImage>(before));
}

void BackupCommandsTest::checkBoxesAreRemembered()
{
    QList<bool> states;
    // Opens the write's transfer window, notes both check boxes, toggles them and closes the
    // window without starting a run.
    const auto seeAndToggle = [this, &states] {
        QTimer::singleShot(0, m_window.get(), [this, &states] {
            auto *transfer = shown<TransferWindow>(*m_window);
            QVERIFY(transfer);
            auto *verify = transfer->findChild<QCheckBox *>(QStringLiteral("verifyAfterWriting"));
            auto *backup = transfer->findChild<QCheckBox *>(QStringLiteral("backupBeforeWriting"));
            QVERIFY(verify && backup && verify->isVisible());
            QCOMPARE(verify->text(), text(PackText::VerifyAfterWriting));
            states = {verify->isChecked(), backup->isChecked()};
            verify->toggle();
            backup->toggle();
            transfer->closeButton()->click();
        });
        m_window->writeRadio();
    };
    seeAndToggle();
    // The defaults are verify on and backup off. Destroying the window saves the toggled states as
    // verify=0 and backupfirst=1.
    QCOMPARE(states, (QList<bool>{true, false}));
    m_window.reset();
    QVERIFY(fileBytes(settingsPath()).contains("verify=0"));
    QVERIFY(fileBytes(settingsPath()).contains("backupfirst=1"));
    openWindow();
    seeAndToggle();
    // A new window starts from the saved states, and toggling again brings back the defaults.
    QCOMPARE(states, (QList<bool>{false, true}));
    m_window.reset();
    openWindow();
    seeAndToggle();
    QCOMPARE(states, (QList<bool>{true, false}));
}

void BackupCommandsTest::speaksTheChosenLanguage()
{
    MainWindow &w = *m_window;
    // The menu text follows the chosen language, along with the message texts the tests compare
    // against.
    QCOMPARE(w.actions().backups->text(), QStringLiteral("备份(&B)..."));
    w.actions().english->trigger();
    QCOMPARE(w.actions().backups->text(), QStringLiteral("&Backups..."));
    QCOMPARE(text(PackText::VerifyAfterWriting), QStringLiteral("Verify after writing"));
    QCOMPARE(text(PackText::ImageFileFilter), QStringLiteral("Memory image (*.img)"));
    w.actions().taiwan->trigger();
    QCOMPARE(w.actions().backups->text(), QStringLiteral("備份(&B)..."));
}

QTEST_MAIN(BackupCommandsTest)
#include "BackupCommands_test.moc"
