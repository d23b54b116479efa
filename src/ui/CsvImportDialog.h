#pragma once

#include "model/ChannelCsvImport.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// What an import from a CSV channel list will do, shown before anything
// changes: the channels it fills, and every row it skips or changes with the
// reason. Import accepts the dialog, Cancel rejects it.
class CsvImportDialog : public QDialog {
    Q_OBJECT
public:
    // The texts a language pack gives the dialog.
    struct Texts {
        QString title;
        QString importButton;
        QString count;    // %1 channels, %2 rows skipped
        QString line;     // the heading of the line column
        QString reported; // above the rows reported
        QStringList fieldHeadings; // the channel number and the ten visible fields
    };

    CsvImportDialog(const ChannelCsvPreview &preview, const Texts &texts, QWidget *parent = nullptr);

    QTableWidget *channels() const { return m_channels; }
    QListWidget *notes() const { return m_notes; }
    QLabel *summary() const { return m_summary; }
    QPushButton *importButton() const { return m_import; }

private:
    QLabel *m_summary;
    QTableWidget *m_channels;
    QListWidget *m_notes;
    QPushButton *m_import;
};
