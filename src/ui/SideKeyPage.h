#pragma once

#include <QWidget>

class RadioConfig;

class SideKeyPage : public QWidget {
    Q_OBJECT
public:
    explicit SideKeyPage(RadioConfig &config, QWidget *parent = nullptr);

private:
    RadioConfig &m_config;
};
