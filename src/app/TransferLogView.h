#pragma once

#include <QByteArray>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TransferLog;

// What the transfer window offers after a failed run: the run's log, shown
// on request, to copy to the clipboard or to save as a file.
class TransferLogView : public QDialog {
    Q_OBJECT
public:
    // `keptAt`: the file the log was kept in, if any.
    TransferLogView(const TransferLog &log, const QByteArray &trace, const QString &keptAt, QWidget *parent);

    QPushButton *showButton() const { return m_show; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *closeButton() const { return m_close; }
    QPlainTextEdit *logText() const { return m_text; }
    QString message() const;

    // Writes the log at path; says so in the dialog when it cannot.
    bool saveTo(const QString &path);

private:
    void chooseFile();

    const TransferLog &m_log;
    QByteArray m_trace;
    QLabel *m_message;
    QPlainTextEdit *m_text;
    QPushButton *m_show;
    QPushButton *m_copy;
    QPushButton *m_save;
    QPushButton *m_close;
};
