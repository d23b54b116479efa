#include "ui/SingleChannelPage.h"

#include "model/RadioConfig.h"

SingleChannelPage::SingleChannelPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
}

void SingleChannelPage::setChannel(int) {}
