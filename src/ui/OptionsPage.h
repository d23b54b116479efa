#pragma once

#include <QWidget>

class RadioConfig;

class OptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPage(RadioConfig &config, QWidget *parent = nullptr);

private:
    RadioConfig &m_config;
};
