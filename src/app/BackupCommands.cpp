/*
 * Adds the Backups command to MainWindow and handles what a backup can be used for: opening its
 * channel file, or taking its image as what the radio on the current port is known to hold.
 * previewWrite compares a write plan with that known content per port, read from the transfer
 * session that useRequested fills. previewWrite and showVerifyReport share WritePreviewDialog,
 * with the value columns in opposite order: before a write the radio's content comes first, after
 * a failed verify what was written comes first.
 */
#include "app/MainWindow.h"

#include "app/ErrorReport.h"
#include "app/TransferController.h"
#include "file/BackupStore.h"
#include "file/ImageFile.h"
#include "link/SafeWrite.h"
#include "link/TransferSession.h"
#include "model/MemoryImage.h"
#include "ui/BackupsDialog.h"
#include "ui/WritePreviewDialog.h"

#include <QAction>
#include <QMenu>

void MainWindow::buildBackupCommands(QMenu *menu)
{
    const int command = PackText::BackupsCommand;
    // The command id goes into the Caption with its current text, so the caption registry can
    // relabel the action later; the action is kept in m_actions.backups.
    m_actions.backups = m_captions.add(menu->addAction(QString(), this, &MainWindow::showBackups), Caption{m_messages.text(command), command});
}

void MainWindow::showBackups()
{
    const MessageTexts &t = m_messages;
    // The backup list is read once, when the dialog opens. The texts follow the order of the
    // dialog's texts structure, ending with the close button.
    BackupsDialog dialog(BackupStore::forApplication().list(),
                         {t.text(PackText::BackupsTitle), t.text(PackText::NoBackupsText),
                          t.text(PackText::BackupTimeHeading), t.text(PackText::BackupKindHeading),
                          t.text(PackText::BackupChannelsHeading), t.text(PackText::BackupBandHeading),
                          t.text(PackText::BackupFileHeading), t.text(PackText::ReadBackupKind),
                          t.text(PackText::BeforeWriteBackupKind), t.text(PackText::OpenBackupButton),
                          t.text(PackText::UseBackupButton), t.CloseButtonText},
                         this);
    connect(&dialog, &BackupsDialog::openRequested, this, [this](const Backup &backup) {
        // Save never writes into the backups: a backup's channel file opened is saved under a new name.
        if (maybeSaveChanges() && openPath(backup.file()))
            setCurrentFile(QString());
    });
    connect(&dialog, &BackupsDialog::useRequested, this, [this](const Backup &backup) {
        MemoryImage image;
        // On a read failure the error is shown and the session's known content stays as it was.
        if (const Error error = readImageFile(backup.imagePath, image); error.failed())
            showError(error);
        else
            m_transfers->session().setKnownContent(portName(), image);
    });
    dialog.exec();
}

bool MainWindow::previewWrite(const QString &port, const WritePlan &plan)
{
    const std::optional<MemoryImage> known = m_transfers->session().knownContent(port);
    // With no known content for the port there is nothing to compare, so the write goes ahead
    // without a dialog.
    if (!known)
        return true;
    const MessageTexts &t = m_messages;
    // The differences between the known image and what the plan would write, worked out with the
    // current configuration.
    const ImageDiff changes = writeChanges(*known, plan, *m_config);
    // The radio on the cable may not be the one this session saw: the user can always write.
    const QString basis = t.text(PackText::PreviewBasisText).arg(port);
    WritePreviewDialog::Texts texts{t.text(PackText::WritePreviewTitle),
                                    basis,
                                    t.text(PackText::ChangeItemHeading),
                                    t.text(PackText::ChangeFieldHeading),
                                    t.text(PackText::InTheRadioHeading),
                                    t.text(PackText::AfterTheWriteHeading),
                                    t.WriteButtonText,
                                    t.StopButtonText};
    // When nothing differs, the dialog says so and offers "write anyway" and a close button, so
    // the write is still possible.
    if (changes.isEmpty()) {
        texts.message = t.text(PackText::NothingDiffersText) + QLatin1Char('\n') + basis;
        texts.acceptText = t.text(PackText::WriteAnywayButton);
        texts.closeText = t.CloseButtonText;
    }
    WritePreviewDialog preview(changes, texts, this);
    // Only an accepted dialog lets the write proceed; any other answer returns false.
    return preview.exec() == QDialog::Accepted;
}

void MainWindow::showVerifyReport(const ImageDiff &differences)
{
    const MessageTexts &t = m_messages;
    // Written on the left, what the radio holds on the right.
    auto *report = new WritePreviewDialog(differences,
                                          {t.WarningCaption, t.text(PackText::VerifyFailedText), t.text(PackText::ChangeItemHeading),
                                           t.text(PackText::ChangeFieldHeading), t.text(PackText::AfterTheWriteHeading),
                                           t.text(PackText::InTheRadioHeading), QString(), t.CloseButtonText},
                                          this);
    // open() returns at once, and nothing else holds this pointer, so WA_DeleteOnClose frees the
    // report when the user closes it.
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->open();
}
