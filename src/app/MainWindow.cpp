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
{
    m_pages->addTab(new ChannelTablePage(*m_config), QStringLiteral("信道编辑"));
    m_pages->addTab(new OptionsPage(*m_config), QStringLiteral("功能选项"));
    m_pages->addTab(new DtmfPage(*m_config), QStringLiteral("DTMF"));
    m_pages->addTab(new SingleChannelPage(*m_config), QStringLiteral("信道"));
    m_pages->addTab(new SideKeyPage(*m_config), QStringLiteral("侧键设定"));
    m_pages->addTab(new BandPage(*m_config), QStringLiteral("其它功能"));
    setCentralWidget(m_pages);
    setWindowTitle(m_config->caption());
    connect(m_config, &RadioConfig::captionChanged, this, &QWidget::setWindowTitle);
    setFixedSize(798, 596);
}

MainWindow::~MainWindow() = default;
