#pragma once

#include <QComboBox>

// A list of the tone codes that drops down below itself and shows fifteen
// entries at a time, in every style: styles that open a list as a menu over
// the whole screen ignore the number of visible entries.
class ToneList : public QComboBox {
    Q_OBJECT
public:
    static constexpr int VisibleEntries = 15;

    explicit ToneList(QWidget *parent = nullptr);

    void showPopup() override;
};
