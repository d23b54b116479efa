#pragma once

#include <QWidget>

class RadioConfig;

class SingleChannelPage : public QWidget {
    Q_OBJECT
public:
    explicit SingleChannelPage(RadioConfig &config, QWidget *parent = nullptr);

private:
    RadioConfig &m_config;
};
