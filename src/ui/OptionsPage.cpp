/*
 * Builds the function-options page: one grid of captioned lists, switches and text edits bound to
 * RadioConfig, with the VOX controls in a group of their own at the bottom. addList and addSwitch
 * take a row and a column pair and register each caption for applyTexts. The VOX group's
 * visibility follows the communication mode: it is set once here, then again on every
 * commModeChanged.
 */
#include "ui/OptionsPage.h"

#include "model/InputRules.h"
#include "model/PackText.h"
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
{
    auto *basicGroup = m_captions.add(new QGroupBox, {QStringLiteral("基本功能"), PackText::OptionsPage});
    m_voxGroup = new QGroupBox(QStringLiteral("VOX"));
    auto *grid = new QGridLayout(basicGroup);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);

    addList(grid, 0, 0, ListId::APO);
    addList(grid, 0, 1, ListId::scankind);
    addList(grid, 0, 2, ListId::step);
    addList(grid, 1, 0, ListId::VFOMR);
    addList(grid, 1, 1, ListId::MRfreqMRCH);
    addList(grid, 1, 2, ListId::Squelch);
    addList(grid, 2, 0, ListId::TOT);
    addList(grid, 2, 1, ListId::Monitor);

    addSwitch(grid, 3, 0, SwitchId::Beep);
    addSwitch(grid, 3, 1, SwitchId::KeyLock);
    addSwitch(grid, 3, 2, SwitchId::Save);
    addSwitch(grid, 4, 0, SwitchId::FMEnable);
    addSwitch(grid, 4, 1, SwitchId::ALIASEnable);
    addSwitch(grid, 4, 2, SwitchId::OPMSGEnable);
    // Stored, saved and sent to the radio, but never shown.
    m_captions.add(bindSwitch(new QCheckBox(this), config, SwitchId::EMG), switchSpec(SwitchId::EMG).caption)->hide();

    auto *openMsgLabel = m_captions.add(new QLabel, textSpec(TextId::OpenMsgNam).caption);
    auto *openMsg = bindText(new QLineEdit, config, TextId::OpenMsgNam);
    restrictTo(openMsg, CharSet::Alias);
    keepCaretAtEnd(openMsg);
    grid->addWidget(openMsgLabel, 5, 0);
    grid->addWidget(openMsg, 5, 1);
    // ExpFreq starts at grid column 2 and spans two columns, beside the message edit in column 1.
    addSwitch(grid, 5, 1, SwitchId::ExpFreq);
    addList(grid, 5, 2, ListId::Band);

    // A span of 1 leaves column 1 free for the password edit.
    addSwitch(grid, 6, 0, SwitchId::mimaEnabl, 1);
    auto *password = bindText(new QLineEdit, config, TextId::Password);
    restrictTo(password, CharSet::Digits);
    // The edit is bound first, so the normalised text reaches the model through its textChanged.
    normaliseOnLeave(password, InputRules::passwordOnLeave);
    grid->addWidget(password, 6, 1);

    m_voxGroup->setObjectName(QStringLiteral("voxGroup"));
    auto *vox = new QGridLayout(m_voxGroup);
    vox->setHorizontalSpacing(12);
    addList(vox, 0, 0, ListId::VoxSQL);
    addList(vox, 0, 1, ListId::VoxDelay);
    addSwitch(vox, 0, 2, SwitchId::VoxRX);
    grid->addWidget(m_voxGroup, 7, 0, 1, 6);

    // Only the control columns 1, 3 and 5 stretch; the caption columns keep their width.
    for (int pair = 0; pair < 3; ++pair)
        grid->setColumnStretch(2 * pair + 1, 1);

    auto *page = new QVBoxLayout(this);
    page->addWidget(basicGroup);
    page->addStretch();

    showVoxGroup();
    connect(&config, &RadioConfig::commModeChanged, this, &OptionsPage::showVoxGroup);
}

void OptionsPage::addList(QGridLayout *grid, int row, int pair, ListId id)
{
    auto *label = m_captions.add(new QLabel, listSpec(id).caption);
    auto *box = bindList(new QComboBox, m_config, id);
    // The buddy link is what labelFor uses to find this caption from the list.
    label->setBuddy(box);
    grid->addWidget(label, row, 2 * pair);
    grid->addWidget(box, row, 2 * pair + 1);
}

QCheckBox *OptionsPage::addSwitch(QGridLayout *grid, int row, int pair, SwitchId id, int span)
{
    auto *box = m_captions.add(bindSwitch(new QCheckBox, m_config, id), switchSpec(id).caption);
    // The default span of 2 covers both the caption and control columns, since a check box carries
    // its own caption.
    grid->addWidget(box, row, 2 * pair, 1, span);
    return box;
}

void OptionsPage::showVoxGroup() { m_voxGroup->setVisible(!m_config.isSingleHead()); }

void OptionsPage::applyTexts(const PackTexts &pack) { m_captions.apply(pack); }
