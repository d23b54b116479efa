#include "app/MainWindow.h"

#include "model/RadioConfig.h"
#include "ui/BandPage.h"
#include "ui/ChannelTablePage.h"
#include "ui/DtmfPage.h"
#include "ui/OptionsPage.h"
#include "ui/SideKeyPage.h"
#include "ui/SingleChannelPage.h"

#include <QTabWidget>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_config(new RadioConfig(this))
    , m_pages(new QTabWidget(this))
    , m_channelTable(new ChannelTablePage(*m_config))
    , m_options(new OptionsPage(*m_config))
    , m_dtmf(new DtmfPage(*m_config))
    , m_singleChannel(new SingleChannelPage(*m_config))
    , m_sideKeys(new SideKeyPage(*m_config))
    , m_bands(new BandPage(*m_config))
{
    m_pages->addTab(m_channelTable, QStringLiteral("信道编辑"));
    m_pages->addTab(m_options, QStringLiteral("功能选项"));
    m_pages->addTab(m_dtmf, QStringLiteral("DTMF"));
    m_pages->addTab(m_singleChannel, QStringLiteral("信道"));
    m_pages->addTab(m_sideKeys, QStringLiteral("侧键设定"));
    m_pages->addTab(m_bands, QStringLiteral("其它功能"));
    setCentralWidget(m_pages);
    setWindowTitle(m_config->caption());
    connect(m_config, &RadioConfig::captionChanged, this, &QWidget::setWindowTitle);
    setFixedSize(798, 596);
}

MainWindow::~MainWindow() = default;
