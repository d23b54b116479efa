#pragma once

#include <QWidget>

class LanguagePack;
class QGroupBox;
class QLabel;
class RadioConfig;

// Page "其它功能": the receive and transmit ranges of the radio's two bands.
// The range lists grow when a file or a radio brings a range not yet listed.
class BandPage : public QWidget {
    Q_OBJECT
public:
    explicit BandPage(RadioConfig &config, QWidget *parent = nullptr);

    // Captions from the language pack.
    void applyTexts(const LanguagePack &pack);

private:
    QGroupBox *m_bandGroup;
    QGroupBox *m_band1Group;
    QGroupBox *m_band2Group;
    QLabel *m_band1RxLabel;
    QLabel *m_band1TxLabel;
    QLabel *m_band2RxLabel;
    QLabel *m_band2TxLabel;
};
