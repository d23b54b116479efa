#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/ConfirmDialog.h"
#include "file/LanguageChoice.h"
#include "file/LanguagePack.h"
#include "model/LanguageApply.h"
#include "model/RadioConfig.h"
#include "ui/BandPage.h"
#include "ui/ChannelTablePage.h"
#include "ui/DtmfPage.h"
#include "ui/OptionsPage.h"
#include "ui/PackCaptions.h"
#include "ui/SideKeyPage.h"
#include "ui/SingleChannelPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>

namespace {

// A language command carries the only check mark of the Language menu.
void checkOnly(const MainActions &a, QAction *command)
{
    for (QAction *other : {a.chinese, a.english, a.taiwan})
        other->setChecked(other == command);
}

} // namespace

void MainWindow::initLanguageCommands()
{
    m_executableDir = QCoreApplication::applicationDirPath();
    const std::pair<QAction *, QString> commands[] = {
        {m_actions.chinese, Language::Chinese},
        {m_actions.english, Language::English},
        {m_actions.taiwan, Language::Taiwan},
    };
    for (const auto &[command, name] : commands) {
        connect(command, &QAction::triggered, this, [this, command = command, name = name] {
            checkOnly(m_actions, command);
            loadLanguage(name);
        });
    }
}

// The language is chosen anew at every start; it is never stored.
void MainWindow::loadFirstLanguage()
{
    const QString name = firstLanguage(m_executableDir);
    checkOnly(m_actions, name == Language::English ? m_actions.english : m_actions.chinese);
    loadLanguage(name);
}

void MainWindow::loadLanguage(const QString &name)
{
    LanguagePack pack;
    // A missing pack changes nothing and says nothing.
    if (const Error error = pack.load(m_executableDir, name); error.failed()) {
        if (error.code != ErrorCode::PackMissing)
            showWarning(error.text());
        return;
    }
    // A pack without usable value words would leave channels unreadable:
    // refuse it before any caption changes.
    QString error;
    if (!packValueTexts(pack, &error)) {
        showWarning(error);
        return;
    }

    applyWindowTexts(pack);
    m_channelTable->applyTexts(pack);
    m_singleChannel->applyTexts(pack);
    m_options->applyTexts(pack);
    m_dtmf->applyTexts(pack);
    m_sideKeys->applyTexts(pack);
    m_bands->applyTexts(pack);

    MessageTexts texts;
    texts.WarningCaption = pack.text(PackText::WarningCaption);
    texts.PortErrorText = pack.text(PackText::PortErrorText);
    texts.TransferErrorText = pack.text(PackText::TransferErrorText);
    texts.ConfirmCaption = pack.text(PackText::ConfirmCaption);
    texts.ConfirmText = pack.text(PackText::ConfirmText);
    texts.StatusText = pack.text(PackText::StatusText);
    texts.ReadButtonText = pack.text(PackText::ReadButton);
    texts.WriteButtonText = pack.text(PackText::WriteButton);
    texts.CloseButtonText = pack.text(2);
    texts.StopButtonText = pack.text(8);
    setMessageTexts(texts);

    applyLanguage(*m_config, pack);
}

void MainWindow::applyWindowTexts(const LanguagePack &pack)
{
    const MainActions &a = m_actions;
    m_about->applyTexts(pack);
    a.about->setText(pack.text(1) + QStringLiteral("..."));
    m_confirm->setButtonTexts(pack.text(7), pack.text(8));

    applyPackCaptions(pack, {
        {a.fileMenu, 9},
        {a.editMenu, 10},
        {a.optionsMenu, 11},
        {a.helpMenu, 12},
        {a.help, 12},
        {a.newFile, 13},
        {a.open, 14},
        {a.save, 15},
        {a.exit, 16},
        {a.read, 17},
        {a.write, 18},
        {a.pages[ChannelTablePageIndex], 19},
        {a.pages[OptionsPageIndex], 20},
        {a.pages[BandPageIndex], 21},
        {a.portMenu, 22},
        {a.languageMenu, 23},
        {a.skinMenu, 24},
        {a.chinese, 56},
        {a.english, 57},
        {a.skins[0], 93},
        {a.skins[1], 94},
        {a.skins[2], 95},
        {a.toolRead, 97},
        {a.toolWrite, 98},
        {a.pages[SingleChannelPageIndex], 99},
        {a.pages[SideKeyPageIndex], 100},
        {a.commModeMenu, 141},
        {a.singleHead, 142},
        {a.dualHead, 143},
    });

    // The tool buttons for New, Open and Save speak the language of their menu commands.
    a.toolNew->setText(withoutMnemonic(pack.text(13)));
    a.toolOpen->setText(withoutMnemonic(pack.text(14)));
    a.toolSave->setText(withoutMnemonic(pack.text(15)));

    const std::pair<int, int> tabs[] = {
        {ChannelTablePageIndex, 19}, {OptionsPageIndex, 20}, {SingleChannelPageIndex, 99},
        {SideKeyPageIndex, 100},     {BandPageIndex, 21},
    };
    for (const auto &[index, number] : tabs)
        m_pages->setTabText(index, pack.text(number));
}
