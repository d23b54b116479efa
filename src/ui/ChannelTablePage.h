#pragma once

#include <QWidget>

class RadioConfig;

class ChannelTablePage : public QWidget {
    Q_OBJECT
public:
    explicit ChannelTablePage(RadioConfig &config, QWidget *parent = nullptr);

private:
    RadioConfig &m_config;
};
