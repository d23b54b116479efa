#pragma once

#include "ui/PackCaptions.h"

#include <QWidget>

struct PackTexts;
class QFormLayout;
class RadioConfig;
enum class ListId;

// Page "其它功能": the receive and transmit ranges of the radio's two bands.
// The range lists grow when a file or a radio brings a range not yet listed.
class BandPage : public QWidget {
    Q_OBJECT
public:
    explicit BandPage(RadioConfig &config, QWidget *parent = nullptr);

    // Captions from the language pack.
    void applyTexts(const PackTexts &pack);

private:
    void addRange(QFormLayout *form, ListId id);

    RadioConfig &m_config;
    CaptionList m_captions;
};
