/*
 * Builds the side-key page: one group with a form of two bound lists, one for each key's
 * assignment. The lists are captioned through m_captions so applyTexts can re-caption them.
 */
#include "ui/SideKeyPage.h"

#include "model/PackText.h"
#include "model/RadioConfig.h"
#include "ui/FieldBinding.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QLabel>

SideKeyPage::SideKeyPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
{
    auto *keyGroup = m_captions.add(new QGroupBox, {QStringLiteral("键设定"), PackText::SideKeyPage});
    auto *form = new QFormLayout(keyGroup);
    form->setVerticalSpacing(12);
    form->setHorizontalSpacing(20);
    // Unlike the DTMF forms, the lists keep their size hint instead of stretching to the group's
    // width.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (ListId id : {ListId::KeyAssignment4, ListId::KeyAssignment5}) {
        auto *label = m_captions.add(new QLabel, listSpec(id).caption);
        form->addRow(label, bindList(new QComboBox, config, id));
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(keyGroup);
    layout->addStretch();
}

void SideKeyPage::applyTexts(const PackTexts &pack) { m_captions.apply(pack); }
