#pragma once

#include <QDialog>
#include <array>

struct PackTexts;
class QLabel;
class QPushButton;

// "关于...": the program's name and version in four lines, and "Ok".
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    // Caption (text 1 and "..."), button (2) and the four lines (3 to 6).
    void applyTexts(const PackTexts &pack);

private:
    std::array<QLabel *, 4> m_lines{};
    QPushButton *m_ok = nullptr;
};
