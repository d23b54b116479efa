/*
 * Builds a page of two side-by-side groups inside one outer group, each holding a receive and a
 * transmit range drop-down bound to the config's range lists. Every group and row label is
 * registered in m_captions with a built-in caption and a pack key, so applyTexts can later replace
 * all of them with the language pack's wording.
 */
#include "ui/BandPage.h"

#include "model/PackText.h"
#include "model/RadioConfig.h"
#include "ui/FieldBinding.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

BandPage::BandPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
    auto *bandGroup = m_captions.add(new QGroupBox, {QStringLiteral("频段"), PackText::BandGroup});
    auto *band1Group = m_captions.add(new QGroupBox, {QStringLiteral("频段1"), PackText::Band1});
    auto *band2Group = m_captions.add(new QGroupBox, {QStringLiteral("频段2"), PackText::Band2});
    auto *band1 = new QFormLayout(band1Group);
    band1->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    addRange(band1, ListId::BAND_Rx);
    addRange(band1, ListId::BAND_Tx);
    auto *band2 = new QFormLayout(band2Group);
    band2->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    addRange(band2, ListId::BAND_Rx1);
    addRange(band2, ListId::BAND_Tx1);

    auto *bands = new QHBoxLayout(bandGroup);
    bands->addWidget(band1Group);
    bands->addWidget(band2Group);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bandGroup);
    layout->addStretch();
}

void BandPage::addRange(QFormLayout *form, ListId id)
{
    // The row label takes the list's own caption from its spec, so it is retitled along with the
    // groups. bindList keeps the combo box and that list in the config in step.
    auto *label = m_captions.add(new QLabel, listSpec(id).caption);
    form->addRow(label, bindList(new QComboBox, m_config, id));
}

void BandPage::applyTexts(const PackTexts &pack) { m_captions.apply(pack); }
