#include "ui/ChannelTablePage.h"

#include "model/RadioConfig.h"

ChannelTablePage::ChannelTablePage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
}

void ChannelTablePage::commitEditors() {}

void ChannelTablePage::hideToneList() {}

void ChannelTablePage::resetEditors() {}
