#include "ui/ChannelTablePage.h"

#include "model/RadioConfig.h"

ChannelTablePage::ChannelTablePage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
}
