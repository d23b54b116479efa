#include "ui/SideKeyPage.h"

#include "file/LanguagePack.h"
#include "model/RadioConfig.h"
#include "ui/FieldBinding.h"
#include "ui/PackCaptions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

SideKeyPage::SideKeyPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_keyGroup(new QGroupBox(QStringLiteral("键设定")))
    , m_p1Label(new QLabel(QStringLiteral("P1")))
    , m_p2Label(new QLabel(QStringLiteral("P2")))
{
    auto *form = new QFormLayout(m_keyGroup);
    form->setVerticalSpacing(12);
    form->setHorizontalSpacing(20);
    for (auto [label, id] : {std::pair{m_p1Label, ListId::KeyAssignment4}, std::pair{m_p2Label, ListId::KeyAssignment5}}) {
        auto *box = bindList(new QComboBox, config, id);
        box->setMinimumWidth(180);
        form->addRow(label, box);
    }
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_keyGroup, 0, Qt::AlignTop);
    layout->addStretch();
}

void SideKeyPage::applyTexts(const LanguagePack &pack) { applyPackCaptions(pack, {{m_keyGroup, 100}}); }
