#pragma once

#include <QWidget>

class RadioConfig;

class ChannelTablePage : public QWidget {
    Q_OBJECT
public:
    explicit ChannelTablePage(RadioConfig &config, QWidget *parent = nullptr);

    // Commits a half-typed frequency (sendallcell while the frequency editor is
    // open) and hides the three in-place editors: before a file or radio command.
    void commitEditors();
    void hideToneList();
    // After New or Clear channels: editors hidden and emptied, current cell (1, 1).
    void resetEditors();

signals:
    // "清除信道": the main window asks for confirmation, then clears.
    void clearChannelsRequested();
    // Double click on ">>": show the single-channel page on that channel.
    void channelPageRequested(int channel);

private:
    RadioConfig &m_config;
};
