#pragma once

#include "ui/PackCaptions.h"

#include <QWidget>

struct PackTexts;
class RadioConfig;

// Page "侧键设定": the functions of the side keys P1 and P2. The radio also
// keeps assignments P3 to P5, which are stored and saved but have no control.
class SideKeyPage : public QWidget {
    Q_OBJECT
public:
    explicit SideKeyPage(RadioConfig &config, QWidget *parent = nullptr);

    // Captions from the language pack.
    void applyTexts(const PackTexts &pack);

private:
    CaptionList m_captions;
};
