#pragma once

#include <QWidget>

class RadioConfig;

class SingleChannelPage : public QWidget {
    Q_OBJECT
public:
    explicit SingleChannelPage(RadioConfig &config, QWidget *parent = nullptr);

    // Sets the channel number spin box (1..199).
    void setChannel(int channel);

private:
    RadioConfig &m_config;
};
