#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// What OK is to do when the confirmation dialog is answered.
enum PendingAction { NoAction = 0, AcknowledgeAction = 1, NewAction = 2, ClearChannelsAction = 3 };

// The one dialog for every warning and question. The caller gives caption,
// message and the pending action; OK carries the action out (through the
// signals below), Cancel changes nothing. The dialog is application-modal but
// does not block the caller.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConfirmDialog(QWidget *parent = nullptr);

    // Sets caption and message, stores the action, then shows the dialog.
    void ask(const QString &caption, const QString &message, int pendingAction);

    int pendingAction() const { return m_pendingAction; }
    QString message() const;
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    void setButtonTexts(const QString &ok, const QString &cancel);

signals:
    void newConfirmed();
    void clearChannelsConfirmed();

private:
    void confirm();

    QLabel *m_message;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    int m_pendingAction = NoAction;
};
