#pragma once

#include <QGroupBox>
#include <QLineEdit>

struct PackTexts;
class QTableWidget;
class RadioConfig;

// The one-line editor that floats over the call-list cell being edited and
// remembers which code row (0-9, -1 for none) that cell belongs to.
class CallListEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit CallListEditor(QWidget *parent = nullptr);

    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }

private:
    int m_row = -1;
};

// Group "呼叫列表": the ten auto-dial codes Call0..Call9 in a grid of row
// labels and codes. The grid never edits itself; a click puts the
// CallListEditor over the code cell, a key typed on the grid starts a new code
// there, and every change in the editor goes straight into the code.
class CallList : public QGroupBox {
    Q_OBJECT
public:
    explicit CallList(RadioConfig &config, QWidget *parent = nullptr);

    QTableWidget *grid() const { return m_grid; }
    CallListEditor *editor() const { return m_editor; }

    // The group's title and the grid's headings from the language pack.
    void applyTexts(const PackTexts &pack);

    void hideEditor();
    // Enter in the editor or in the PTT ID codes: the editor goes, the grid takes the focus.
    void returnToGrid();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectCell(int row, int column);
    void placeEditor();
    void startCode(const QString &text);
    void showCode(int row);

    RadioConfig &m_config;
    QTableWidget *m_grid;
    CallListEditor *m_editor;
};
