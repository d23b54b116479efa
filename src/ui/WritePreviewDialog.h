#pragma once

#include <QDialog>

struct ImageDiff;
class QLabel;
class QPushButton;
class QTableWidget;

// A table of what differs between the radio and a configuration: before a
// write what it changes, after a verify what the radio holds otherwise. One
// row per difference: the item (CH001, a setting's key, a block's address),
// the field, and the value on either side.
class WritePreviewDialog : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString title;
        QString message;
        QString itemHeading;
        QString fieldHeading;
        QString beforeHeading;
        QString afterHeading;
        QString acceptText; // empty: the dialog only informs, with its close button
        QString closeText;
    };

    WritePreviewDialog(const ImageDiff &diff, const Texts &texts, QWidget *parent = nullptr);

    QLabel *messageLabel() const { return m_message; }
    QTableWidget *table() const { return m_table; }
    QPushButton *acceptButton() const { return m_accept; } // null when it only informs
    QPushButton *closeButton() const { return m_close; }

private:
    void addRow(const QString &item, const QString &field, const QString &before, const QString &after);

    QLabel *m_message;
    QTableWidget *m_table;
    QPushButton *m_accept = nullptr;
    QPushButton *m_close;
};
