/*
 * Builds the DTMF settings page as two tabs, each made of group boxes whose controls are bound to
 * fields of RadioConfig through the FieldBinding helpers. Each add helper creates a caption label
 * or check box, registers it in m_captions so applyTexts can replace it later, binds the control
 * and adds it as a form row. The call list is its own widget, created while the first tab is
 * built. The BOT and EOT codes hand Enter to it, and hideCallListEditor and applyTexts forward to
 * it, so both need the constructor to have finished.
 */
#include "ui/DtmfPage.h"

#include "model/PackText.h"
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

// Lists and codes fill their group's width; the spin boxes keep the width of their numbers.
QFormLayout *formIn(QGroupBox *group)
{
    // Creating the form with the group as parent installs it as the group's layout, so a group
    // passed here must not have a layout yet.
    auto *form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setVerticalSpacing(10);
    return form;
}

} // namespace

DtmfPage::DtmfPage(RadioConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_subPages(new QTabWidget)
{
    // Building the system page creates m_callList, which applyTexts and hideCallListEditor rely
    // on.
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

    auto *systemGroup = m_captions.add(new QGroupBox, {QStringLiteral("系统"), PackText::DtmfSystem});
    QFormLayout *system = formIn(systemGroup);
    addNumber(system, NumberId::DigitTime);
    addNumber(system, NumberId::DigitSpace);
    addNumber(system, NumberId::FirstDigit);
    addNumber(system, NumberId::Pretime);
    addNumber(system, NumberId::StarHashDelay);
    addSwitch(system, SwitchId::ACKDecode);
    addSwitch(system, SwitchId::DTMFSide);

    m_callList = new CallList(m_config);

    auto *pttIdGroup = new QGroupBox(QStringLiteral("PTT ID"));
    QFormLayout *pttId = formIn(pttIdGroup);
    addSwitch(pttId, SwitchId::DisplayPTTID);
    addList(pttId, ListId::PttId);
    // Enter in either PTT ID code returns focus to the call list's grid.
    for (QLineEdit *code : {addCode(pttId, TextId::BOT), addCode(pttId, TextId::EOT)})
        connect(code, &QLineEdit::returnPressed, m_callList, &CallList::returnToGrid);

    // The three groups share the page's width, side by side at the top.
    auto *columns = new QHBoxLayout(page);
    // With stretch 1, 0, 1, the call list keeps its size and the two forms share the width left
    // over.
    columns->addWidget(systemGroup, 1, Qt::AlignTop);
    columns->addWidget(m_callList, 0, Qt::AlignTop);
    columns->addWidget(pttIdGroup, 1, Qt::AlignTop);
    return page;
}

QWidget *DtmfPage::buildParameterPage()
{
    auto *page = new QWidget;

    auto *decodeGroup = m_captions.add(new QGroupBox, {QStringLiteral("解码"), PackText::DecodeGroup});
    auto *decodeColumns = new QHBoxLayout(decodeGroup);
    // This form is built by hand instead of with formIn, because decodeGroup already has the row
    // layout that holds this form beside the stun group.
    auto *decode = new QFormLayout;
    decode->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    decode->setVerticalSpacing(10);
    addList(decode, ListId::Group);
    // Enter means nothing in the own ID and the stun code.
    addCode(decode, TextId::Private);
    addNumber(decode, NumberId::AutoReset);
    addSwitch(decode, SwitchId::AutoACK);
    addSwitch(decode, SwitchId::DTMFBeep);
    addSwitch(decode, SwitchId::Strip);

    auto *stunGroup = m_captions.add(new QGroupBox, {QStringLiteral("遥毙"), PackText::StunGroup});
    QFormLayout *stun = formIn(stunGroup);
    addSwitch(stun, SwitchId::EnStun);
    addSwitch(stun, SwitchId::Stun);
    addCode(stun, TextId::StunCode);
    addList(stun, ListId::StunType);

    decodeColumns->addLayout(decode, 1);
    decodeColumns->addSpacing(20);
    decodeColumns->addWidget(stunGroup, 1, Qt::AlignTop);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(decodeGroup);
    layout->addStretch();
    return page;
}

void DtmfPage::addList(QFormLayout *form, ListId id)
{
    auto *label = m_captions.add(new QLabel, listSpec(id).caption);
    form->addRow(label, bindList(new QComboBox, m_config, id));
}

void DtmfPage::addNumber(QFormLayout *form, NumberId id)
{
    auto *label = m_captions.add(new QLabel, numberSpec(id).caption);
    auto *box = bindNumber(new QSpinBox, m_config, id);
    // The fixed policy keeps the spin box at its size hint even though the form lets fields grow.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->addRow(label, box);
}

void DtmfPage::addSwitch(QFormLayout *form, SwitchId id)
{
    // A check box is its own caption, so it fills the whole row with no label.
    form->addRow(m_captions.add(bindSwitch(new QCheckBox, m_config, id), switchSpec(id).caption));
}

QLineEdit *DtmfPage::addCode(QFormLayout *form, TextId id)
{
    auto *label = m_captions.add(new QLabel, textSpec(id).caption);
    auto *edit = bindText(new QLineEdit, m_config, id);
    // Only DTMF characters can be typed or pasted into the code.
    restrictTo(edit, CharSet::Dtmf);
    form->addRow(label, edit);
    return edit;
}

void DtmfPage::applyTexts(const PackTexts &pack)
{
    // Tabs are found by their pages rather than by fixed indexes.
    m_subPages->setTabText(m_subPages->indexOf(m_systemPage), pack.text(PackText::DtmfSystem));
    m_subPages->setTabText(m_subPages->indexOf(m_parameterPage), pack.text(PackText::DtmfParameters));
    m_callList->applyTexts(pack);
    m_captions.apply(pack);
}
