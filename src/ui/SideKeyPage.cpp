#include "ui/SideKeyPage.h"

#include "model/RadioConfig.h"

SideKeyPage::SideKeyPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
}
