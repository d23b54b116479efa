#include "ui/OptionsPage.h"

#include "model/RadioConfig.h"

OptionsPage::OptionsPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
}
