#pragma once

#include <QMainWindow>

class QTabWidget;
class RadioConfig;

// Page indices of the main page control.
enum MainPage { ChannelTablePageIndex, OptionsPageIndex, DtmfPageIndex, SingleChannelPageIndex, SideKeyPageIndex, BandPageIndex };

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    RadioConfig &config() { return *m_config; }
    QTabWidget *pages() const { return m_pages; }

private:
    RadioConfig *m_config;
    QTabWidget *m_pages;
};
