#pragma once

#include "file/BackupStore.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

// File -> Backups...: the backups in the folder, newest first, with their
// time, kind, channels in use, band and file. Open puts the chosen one into
// the window; the other button takes it for what the radio holds now, so
// that the next write shows what it changes against it.
class BackupsDialog : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString title;
        QString empty; // when there is no backup yet
        QString timeHeading;
        QString kindHeading;
        QString channelsHeading;
        QString bandHeading;
        QString fileHeading;
        QString readKind; // the kinds of backup, as the Kind column shows them
        QString beforeWriteKind;
        QString openText;
        QString useText;
        QString closeText;
    };

    BackupsDialog(std::vector<Backup> backups, const Texts &texts, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QLabel *emptyLabel() const { return m_empty; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *useButton() const { return m_use; }
    QPushButton *closeButton() const { return m_close; }

signals:
    void openRequested(const Backup &backup);
    void useRequested(const Backup &backup);

private:
    // The backup of the selected row, or null.
    const Backup *selected() const;
    void updateButtons();

    std::vector<Backup> m_backups;
    QTableWidget *m_table;
    QLabel *m_empty;
    QPushButton *m_open;
    QPushButton *m_use;
    QPushButton *m_close;
};
