#include "ui/BandPage.h"

#include "file/LanguagePack.h"
#include "model/RadioConfig.h"
#include "ui/FieldBinding.h"
#include "ui/PackCaptions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *addRange(QFormLayout *form, RadioConfig &config, ListId id, const QString &caption)
{
    auto *label = new QLabel(caption);
    auto *box = bindList(new QComboBox, config, id);
    box->setMinimumWidth(140);
    form->addRow(label, box);
    return label;
}

} // namespace

BandPage::BandPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_bandGroup(new QGroupBox(QStringLiteral("频段")))
    , m_band1Group(new QGroupBox(QStringLiteral("频段1")))
    , m_band2Group(new QGroupBox(QStringLiteral("频段2")))
{
    const QString rx = QStringLiteral("接收频率范围");
    const QString tx = QStringLiteral("发射频率范围");
    auto *band1 = new QFormLayout(m_band1Group);
    m_band1RxLabel = addRange(band1, config, ListId::BAND_Rx, rx);
    m_band1TxLabel = addRange(band1, config, ListId::BAND_Tx, tx);
    auto *band2 = new QFormLayout(m_band2Group);
    m_band2RxLabel = addRange(band2, config, ListId::BAND_Rx1, rx);
    m_band2TxLabel = addRange(band2, config, ListId::BAND_Tx1, tx);

    auto *bands = new QHBoxLayout(m_bandGroup);
    bands->addWidget(m_band1Group);
    bands->addWidget(m_band2Group);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_bandGroup, 0, Qt::AlignLeft);
    layout->addStretch();
}

void BandPage::applyTexts(const LanguagePack &pack)
{
    applyPackCaptions(pack, {
        {m_bandGroup, 70},
        {m_band1Group, 88},
        {m_band2Group, 89},
        {m_band1RxLabel, 90},
        {m_band2RxLabel, 90},
        {m_band1TxLabel, 91},
        {m_band2TxLabel, 91},
    });
}
