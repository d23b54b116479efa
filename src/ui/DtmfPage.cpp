#include "ui/DtmfPage.h"

#include "file/LanguagePack.h"
#include "model/RadioConfig.h"
#include "ui/CallListEditor.h"
#include "ui/FieldBinding.h"
#include "ui/InputFilters.h"
#include "ui/PackCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int FieldWidth = 130;

QCheckBox *addSwitch(QFormLayout *form, RadioConfig &config, SwitchId id, const QString &caption)
{
    auto *box = bindSwitch(new QCheckBox(caption), config, id);
    form->addRow(box);
    return box;
}

QFormLayout *formIn(QGroupBox *group)
{
    auto *form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setVerticalSpacing(10);
    return form;
}

} // namespace

DtmfPage::DtmfPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_subPages(new QTabWidget)
{
    m_systemPage = buildSystemPage();
    m_parameterPage = buildParameterPage();
    m_subPages->addTab(m_systemPage, QStringLiteral("系统"));
    m_subPages->addTab(m_parameterPage, QStringLiteral("参数"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_subPages);
}

void DtmfPage::hideCallListEditor() { m_callList->hideEditor(); }

QWidget *DtmfPage::buildSystemPage()
{
    auto *page = new QWidget;

    m_systemGroup = new QGroupBox(QStringLiteral("系统"));
    QFormLayout *system = formIn(m_systemGroup);
    m_digitTimeLabel = addNumber(system, NumberId::DigitTime, QStringLiteral("DTMF持续时间[毫秒]"));
    m_digitSpaceLabel = addNumber(system, NumberId::DigitSpace, QStringLiteral("DTMF间隔时间[毫秒]"));
    m_firstDigitLabel = addNumber(system, NumberId::FirstDigit, QStringLiteral("首码延迟时间[毫秒]"));
    m_pretimeLabel = addNumber(system, NumberId::Pretime, QStringLiteral("预载波时间[毫秒]"));
    m_starHashDelayLabel = addNumber(system, NumberId::StarHashDelay, QStringLiteral("*和#音[毫秒]"));
    m_ackDecode = addSwitch(system, m_config, SwitchId::ACKDecode, QStringLiteral("回复解码"));
    m_dtmfSide = addSwitch(system, m_config, SwitchId::DTMFSide, QStringLiteral("侧音"));

    m_callList = new CallList(m_config);

    m_pttIdGroup = new QGroupBox(QStringLiteral("PTT ID"));
    QFormLayout *pttId = formIn(m_pttIdGroup);
    m_displayPttId = addSwitch(pttId, m_config, SwitchId::DisplayPTTID, QStringLiteral("显示PTT ID"));
    m_pttIdLabel = addList(pttId, ListId::PttId, QStringLiteral("PTT ID类型"));
    m_botLabel = addCode(pttId, TextId::BOT, QStringLiteral("发射开始"), &m_bot);
    m_eotLabel = addCode(pttId, TextId::EOT, QStringLiteral("发射结束"), &m_eot);
    for (QLineEdit *code : {m_bot, m_eot})
        connect(code, &QLineEdit::returnPressed, m_callList, &CallList::returnToGrid);

    auto *columns = new QHBoxLayout(page);
    columns->addWidget(m_systemGroup, 0, Qt::AlignTop);
    columns->addWidget(m_callList, 0, Qt::AlignTop);
    columns->addWidget(m_pttIdGroup, 0, Qt::AlignTop);
    columns->addStretch();
    return page;
}

QWidget *DtmfPage::buildParameterPage()
{
    auto *page = new QWidget;

    m_decodeGroup = new QGroupBox(QStringLiteral("解码"));
    auto *decodeColumns = new QHBoxLayout(m_decodeGroup);
    auto *decode = new QFormLayout;
    decode->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    decode->setVerticalSpacing(10);
    m_groupLabel = addList(decode, ListId::Group, QStringLiteral("组ID"));
    // Enter means nothing in the own ID and the stun code.
    m_privateLabel = addCode(decode, TextId::Private, QStringLiteral("本机ID"), &m_private);
    m_autoResetLabel = addNumber(decode, NumberId::AutoReset, QStringLiteral("自动复位时间(秒)"));
    m_autoAck = addSwitch(decode, m_config, SwitchId::AutoACK, QStringLiteral("自动回复"));
    m_dtmfBeep = addSwitch(decode, m_config, SwitchId::DTMFBeep, QStringLiteral("提示音"));
    m_strip = addSwitch(decode, m_config, SwitchId::Strip, QStringLiteral("带CTC/DCS解码"));

    m_stunGroup = new QGroupBox(QStringLiteral("遥毙"));
    QFormLayout *stun = formIn(m_stunGroup);
    m_enStun = addSwitch(stun, m_config, SwitchId::EnStun, QStringLiteral("解码激活开关"));
    m_stun = addSwitch(stun, m_config, SwitchId::Stun, QStringLiteral("遥控激活"));
    m_stunCodeLabel = addCode(stun, TextId::StunCode, QStringLiteral("遥控码"), &m_stunCode);
    m_stunTypeLabel = addList(stun, ListId::StunType, QStringLiteral("遥控类型"));

    decodeColumns->addLayout(decode);
    decodeColumns->addSpacing(20);
    decodeColumns->addWidget(m_stunGroup, 0, Qt::AlignTop);

    auto *layout = new QHBoxLayout(page);
    layout->addWidget(m_decodeGroup, 0, Qt::AlignTop);
    layout->addStretch();
    return page;
}

QLabel *DtmfPage::addList(QFormLayout *form, ListId id, const QString &caption)
{
    auto *label = new QLabel(caption);
    auto *box = bindList(new QComboBox, m_config, id);
    box->setFixedWidth(FieldWidth);
    form->addRow(label, box);
    return label;
}

QLabel *DtmfPage::addNumber(QFormLayout *form, NumberId id, const QString &caption)
{
    auto *label = new QLabel(caption);
    auto *box = bindNumber(new QSpinBox, m_config, id);
    box->setFixedWidth(80);
    form->addRow(label, box);
    return label;
}

QLabel *DtmfPage::addCode(QFormLayout *form, TextId id, const QString &caption, QLineEdit **edit)
{
    auto *label = new QLabel(caption);
    *edit = bindText(new QLineEdit, m_config, id);
    restrictTo(*edit, CharSet::Dtmf);
    (*edit)->setFixedWidth(FieldWidth);
    form->addRow(label, *edit);
    return label;
}

void DtmfPage::applyTexts(const LanguagePack &pack)
{
    m_subPages->setTabText(m_subPages->indexOf(m_systemPage), pack.text(106));
    m_subPages->setTabText(m_subPages->indexOf(m_parameterPage), pack.text(107));
    m_callList->grid()->setHorizontalHeaderLabels({pack.text(122), pack.text(123)});
    applyPackCaptions(pack, {
        {m_systemGroup, 106},
        {m_digitTimeLabel, 108},
        {m_digitSpaceLabel, 109},
        {m_firstDigitLabel, 110},
        {m_pretimeLabel, 112},
        {m_starHashDelayLabel, 113},
        {m_ackDecode, 114},
        {m_dtmfSide, 115},
        {m_displayPttId, 116},
        {m_pttIdLabel, 117},
        {m_botLabel, 118},
        {m_eotLabel, 119},
        {m_callList, 121},
        {m_decodeGroup, 124},
        {m_groupLabel, 125},
        {m_privateLabel, 126},
        {m_autoResetLabel, 127},
        {m_autoAck, 128},
        {m_dtmfBeep, 129},
        {m_strip, 130},
        {m_stun, 131},
        {m_stunCodeLabel, 132},
        {m_stunTypeLabel, 133},
        {m_stunGroup, 140},
        {m_enStun, 149},
    });
}
