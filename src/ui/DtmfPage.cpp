#include "ui/DtmfPage.h"

#include "model/RadioConfig.h"

DtmfPage::DtmfPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
}

void DtmfPage::hideCallListEditor() {}
