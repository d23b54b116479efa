#pragma once

#include <QWidget>

class RadioConfig;

class DtmfPage : public QWidget {
    Q_OBJECT
public:
    explicit DtmfPage(RadioConfig &config, QWidget *parent = nullptr);

    void hideCallListEditor();

private:
    RadioConfig &m_config;
};
