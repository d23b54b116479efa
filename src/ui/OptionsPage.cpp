#include "ui/OptionsPage.h"

#include "file/LanguagePack.h"
#include "model/InputRules.h"
#include "model/RadioConfig.h"
#include "ui/FieldBinding.h"
#include "ui/InputFilters.h"
#include "ui/PackCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The controls stand in three columns, each a caption and its control
// (grid columns 2 * pair and 2 * pair + 1).

OptionsPage::OptionsPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_basicGroup(new QGroupBox(QStringLiteral("基本功能")))
    , m_voxGroup(new QGroupBox(QStringLiteral("VOX")))
{
    auto *grid = new QGridLayout(m_basicGroup);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);

    m_apoLabel = addList(grid, 0, 0, ListId::APO, QStringLiteral("APO功能"));
    m_scanKindLabel = addList(grid, 0, 1, ListId::scankind, QStringLiteral("扫描模式"));
    m_stepLabel = addList(grid, 0, 2, ListId::step, QStringLiteral("频率步进"));
    m_vfoMrLabel = addList(grid, 1, 0, ListId::VFOMR, QStringLiteral("VFO/ MR"));
    m_mrFreqLabel = addList(grid, 1, 1, ListId::MRfreqMRCH, QStringLiteral("MR freq./ MR CH"));
    m_squelchLabel = addList(grid, 1, 2, ListId::Squelch, QStringLiteral("静噪等级(SQL)"));
    m_totLabel = addList(grid, 2, 0, ListId::TOT, QStringLiteral("超时禁发"));
    m_monitorLabel = addList(grid, 2, 1, ListId::Monitor, QStringLiteral("静噪模式"));

    m_beep = addSwitch(grid, 3, 0, SwitchId::Beep, QStringLiteral("提示音"));
    m_keyLock = addSwitch(grid, 3, 1, SwitchId::KeyLock, QStringLiteral("键盘锁定"));
    m_save = addSwitch(grid, 3, 2, SwitchId::Save, QStringLiteral("省电模式"));
    m_fmEnable = addSwitch(grid, 4, 0, SwitchId::FMEnable, QStringLiteral("FM开关"));
    m_aliasEnable = addSwitch(grid, 4, 1, SwitchId::ALIASEnable, QStringLiteral("别名开关"));
    m_opMsgEnable = addSwitch(grid, 4, 2, SwitchId::OPMSGEnable, QStringLiteral("显示开机语"));
    m_emg = bindSwitch(new QCheckBox(QStringLiteral("报警功能"), this), config, SwitchId::EMG);
    m_emg->hide();

    m_openMsgLabel = new QLabel(QStringLiteral("开机显示语"));
    m_openMsg = bindText(new QLineEdit, config, TextId::OpenMsgNam);
    restrictTo(m_openMsg, CharSet::Alias);
    keepCaretAtEnd(m_openMsg);
    grid->addWidget(m_openMsgLabel, 5, 0);
    grid->addWidget(m_openMsg, 5, 1);
    m_expFreq = addSwitch(grid, 5, 1, SwitchId::ExpFreq, QStringLiteral("按键扩频"));
    m_bandLabel = addList(grid, 5, 2, ListId::Band, QStringLiteral("频段"));

    m_passwordEnable = addSwitch(grid, 6, 0, SwitchId::mimaEnabl, QStringLiteral("修改密码"), 1);
    m_password = bindText(new QLineEdit, config, TextId::Password);
    restrictTo(m_password, CharSet::Digits);
    normaliseOnLeave(m_password, InputRules::passwordOnLeave);
    grid->addWidget(m_password, 6, 1);

    m_voxGroup->setObjectName(QStringLiteral("voxGroup"));
    auto *vox = new QGridLayout(m_voxGroup);
    vox->setHorizontalSpacing(12);
    m_voxSqlLabel = addList(vox, 0, 0, ListId::VoxSQL, QStringLiteral("VOX 灵敏度"));
    m_voxDelayLabel = addList(vox, 0, 1, ListId::VoxDelay, QStringLiteral("VOX 迟时"));
    m_voxRx = addSwitch(vox, 0, 2, SwitchId::VoxRX, QStringLiteral("接收禁止VOX"));
    grid->addWidget(m_voxGroup, 7, 0, 1, 6);

    for (int column : {1, 3, 5})
        grid->setColumnStretch(column, 1);

    auto *page = new QVBoxLayout(this);
    page->addWidget(m_basicGroup);
    page->addStretch();

    showVoxGroup();
    connect(&config, &RadioConfig::commModeChanged, this, &OptionsPage::showVoxGroup);
}

QLabel *OptionsPage::addList(QGridLayout *grid, int row, int pair, ListId id, const QString &caption)
{
    auto *label = new QLabel(caption);
    auto *box = bindList(new QComboBox, m_config, id);
    box->setMinimumWidth(110);
    label->setBuddy(box);
    grid->addWidget(label, row, 2 * pair);
    grid->addWidget(box, row, 2 * pair + 1);
    return label;
}

QCheckBox *OptionsPage::addSwitch(QGridLayout *grid, int row, int pair, SwitchId id, const QString &caption, int span)
{
    auto *box = bindSwitch(new QCheckBox(caption), m_config, id);
    grid->addWidget(box, row, 2 * pair, 1, span);
    return box;
}

void OptionsPage::showVoxGroup() { m_voxGroup->setVisible(!m_config.isSingleHead()); }

void OptionsPage::applyTexts(const LanguagePack &pack)
{
    applyPackCaptions(pack, {
        {m_basicGroup, 20},
        {m_squelchLabel, 38},
        {m_save, 39},
        {m_totLabel, 40},
        {m_beep, 41},
        {m_emg, 42},
        {m_scanKindLabel, 43},
        {m_voxSqlLabel, 45},
        {m_voxDelayLabel, 46},
        {m_voxRx, 47},
        {m_apoLabel, 81},
        {m_keyLock, 82},
        {m_stepLabel, 83},
        {m_expFreq, 84},
        {m_bandLabel, 85},
        {m_fmEnable, 87},
        {m_monitorLabel, 103},
        {m_passwordEnable, 145},
        {m_aliasEnable, 147},
        {m_opMsgEnable, 150},
        {m_openMsgLabel, 151},
    });
}
