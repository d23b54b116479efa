#pragma once

#include <QMainWindow>

class QTabWidget;
class RadioConfig;
class ChannelTablePage;
class OptionsPage;
class DtmfPage;
class SingleChannelPage;
class SideKeyPage;
class BandPage;

// Page indices of the main page control.
enum MainPage { ChannelTablePageIndex, OptionsPageIndex, DtmfPageIndex, SingleChannelPageIndex, SideKeyPageIndex, BandPageIndex };

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    RadioConfig &config() { return *m_config; }
    QTabWidget *pages() const { return m_pages; }
    ChannelTablePage *channelTablePage() const { return m_channelTable; }
    OptionsPage *optionsPage() const { return m_options; }
    DtmfPage *dtmfPage() const { return m_dtmf; }
    SingleChannelPage *singleChannelPage() const { return m_singleChannel; }
    SideKeyPage *sideKeyPage() const { return m_sideKeys; }
    BandPage *bandPage() const { return m_bands; }

public slots:
    // File menu and tool bar (FileCommands.cpp)
    void openFile();
    void saveFile();
    // Edit menu and tool bar (TransferCommands.cpp)
    void readRadio();
    void writeRadio();

private:
    RadioConfig *m_config;
    QTabWidget *m_pages;
    ChannelTablePage *m_channelTable;
    OptionsPage *m_options;
    DtmfPage *m_dtmf;
    SingleChannelPage *m_singleChannel;
    SideKeyPage *m_sideKeys;
    BandPage *m_bands;
};
