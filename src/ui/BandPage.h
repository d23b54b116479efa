#pragma once

#include <QWidget>

class RadioConfig;

class BandPage : public QWidget {
    Q_OBJECT
public:
    explicit BandPage(RadioConfig &config, QWidget *parent = nullptr);

private:
    RadioConfig &m_config;
};
