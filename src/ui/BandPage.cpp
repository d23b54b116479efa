#include "ui/BandPage.h"

#include "model/RadioConfig.h"

BandPage::BandPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
}
