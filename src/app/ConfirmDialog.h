#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// What OK is to do when the confirmation dialog is answered.
enum PendingAction { NoAction = 0, AcknowledgeAction = 1, NewAction = 2, ClearChannelsAction = 3 };

// The one dialog for every warning and question. The caller gives caption,
// message and the pending action; OK carries the action out (through the
// signals below), Cancel changes nothing. The dialog is application-modal but
// does not block the caller. A warning may carry details: the failure in
// full, behind a button, folded away until asked for.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConfirmDialog(QWidget *parent = nullptr);

    // Sets caption, message and details, stores the action, then shows the dialog.
    void ask(const QString &caption, const QString &message, int pendingAction, const QString &details = {});

    int pendingAction() const { return m_pendingAction; }
    QString message() const;
    QString details() const;
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *detailsButton() const { return m_detailsButton; }
    QPlainTextEdit *detailsView() const { return m_details; }
    void setButtonTexts(const QString &ok, const QString &cancel);
    void setDetailsButtonText(const QString &text);

signals:
    void newConfirmed();
    void clearChannelsConfirmed();

private:
    void confirm();
    void showDetails(bool shown);
    // The fixed width, and the height the message and the details need.
    void fitHeight();

    QLabel *m_message;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_detailsButton;
    QPlainTextEdit *m_details;
    int m_pendingAction = NoAction;
};
