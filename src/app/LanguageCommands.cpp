/*
 * Wires the Language menu and pushes a loaded language pack into every window. Each language
 * command checks itself alone and loads its language from the executable's folder; the first
 * language is loaded when the window is first shown. `showLanguage` ignores a missing pack and
 * reports any other load error. Otherwise it switches Qt's own translations, builds MessageTexts,
 * and applies the pack to the main window and then to each page. `applyWindowTexts` retitles
 * menus, actions, tool buttons and tabs, and swaps the bands-unknown status message if it is on
 * screen.
 */
#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/ConfirmDialog.h"
#include "app/TransferLog.h"
#include "file/StartupLoader.h"
#include "model/PackText.h"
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
#include <QStatusBar>
#include <QTabWidget>

namespace {

// A language command carries the only check mark of the Language menu.
void checkOnly(const MainActions &a, QAction *command)
{
    // Setting every check by hand also covers `loadFirstLanguage`, which checks a command without
    // triggering it.
    for (QAction *other : {a.chinese, a.english, a.taiwan})
        other->setChecked(other == command);
}

} // namespace

const Caption MainWindow::VirtualRadioCaption{QStringLiteral("Virtual radio"), PackText::VirtualRadio};
const Caption MainWindow::BandsUnknownCaption{QStringLiteral("频段未知，频率按输入保存：读取对讲机后即知频段"), PackText::BandsUnknown};

void MainWindow::initLanguageCommands()
{
    // Read once here; both the startup load and later language commands look for packs in this
    // folder.
    m_executableDir = QCoreApplication::applicationDirPath();
    const std::pair<QAction *, QString> commands[] = {
        {m_actions.chinese, Language::Chinese},
        {m_actions.english, Language::English},
        {m_actions.taiwan, Language::Taiwan},
    };
    for (const auto &[command, name] : commands) {
        // The bound names are copied into the captures, because C++17 lambdas cannot capture
        // structured bindings directly.
        connect(command, &QAction::triggered, this, [this, command = command, name = name] {
            checkOnly(m_actions, command);
            loadLanguage(name);
        });
    }
}

// The language is chosen anew at every start; it is never stored.
void MainWindow::loadFirstLanguage()
{
    const LoadedLanguage first = loadStartupLanguage(*m_config, m_executableDir);
    // At start only English or Chinese is checked; any other first language, Taiwan included,
    // checks Chinese.
    checkOnly(m_actions, first.name == Language::English ? m_actions.english : m_actions.chinese);
    showLanguage(first);
}

void MainWindow::loadLanguage(const QString &name)
{
    showLanguage(::loadLanguage(*m_config, m_executableDir, name));
}

// The configuration already speaks the language; the windows follow.
void MainWindow::showLanguage(const LoadedLanguage &loaded)
{
    // A missing pack gives no warning, and the texts already shown stay.
    if (loaded.error.code == ErrorCode::PackMissing)
        return;
    if (loaded.error.failed()) {
        showError(loaded.error);
        return;
    }
    // Qt's own translations switch only after the pack has loaded without error.
    m_qtTranslations.use(loaded.name);
    const PackTexts pack = loaded.pack.texts();
    MessageTexts texts;
    texts.WarningCaption = pack.text(PackText::WarningCaption);
    texts.PortErrorText = pack.text(PackText::PortErrorText);
    texts.TransferErrorText = pack.text(PackText::TransferErrorText);
    texts.ConfirmCaption = pack.text(PackText::ConfirmCaption);
    texts.ConfirmText = pack.text(PackText::ConfirmText);
    texts.StatusText = pack.text(PackText::StatusText);
    texts.ReadButtonText = pack.text(PackText::ReadButton);
    texts.WriteButtonText = pack.text(PackText::WriteButton);
    texts.CloseButtonText = pack.text(PackText::CloseButton);
    texts.StopButtonText = pack.text(PackText::CancelButton);
    // The whole pack is kept, so `MessageTexts::text` can look up any further number later.
    texts.pack = pack;
    // First: the windows below take texts of ours from it.
    setMessageTexts(texts);

    applyWindowTexts(pack);
    m_channelTable->applyTexts(pack);
    m_singleChannel->applyTexts(pack);
    m_options->applyTexts(pack);
    m_dtmf->applyTexts(pack);
    m_sideKeys->applyTexts(pack);
    m_bands->applyTexts(pack);
    m_transferLog->applyTexts();
}

void MainWindow::applyWindowTexts(const PackTexts &pack)
{
    const MainActions &a = m_actions;
    m_about->applyTexts(pack);
    // About opens a dialog, so "..." is appended after the pack's text.
    a.about->setText(pack.text(PackText::AboutCommand) + QStringLiteral("..."));
    m_confirm->setButtonTexts(pack.text(PackText::OkButton), pack.text(PackText::CancelButton));
    m_captions.apply(pack);

    // Each menu or action gets the text of the pack number paired with it; the Help menu and the
    // Help command share one number.
    applyPackCaptions(pack, {
        {a.fileMenu, PackText::FileMenu},
        {a.editMenu, PackText::EditMenu},
        {a.optionsMenu, PackText::OptionsMenu},
        {a.helpMenu, PackText::HelpMenu},
        {a.help, PackText::HelpMenu},
        {a.newFile, PackText::NewCommand},
        {a.open, PackText::OpenCommand},
        {a.save, PackText::SaveCommand},
        {a.exit, PackText::ExitCommand},
        {a.read, PackText::ReadCommand},
        {a.write, PackText::WriteCommand},
        {a.pages[ChannelTablePageIndex], PackText::ChannelEditPage},
        {a.pages[OptionsPageIndex], PackText::OptionsPage},
        {a.pages[BandPageIndex], PackText::OtherFunctionsPage},
        {a.portMenu, PackText::PortMenu},
        {a.languageMenu, PackText::LanguageMenu},
        {a.skinMenu, PackText::SkinMenu},
        {a.chinese, PackText::ChineseCommand},
        {a.english, PackText::EnglishCommand},
        {a.skins[0], PackText::BlueSkin},
        {a.skins[1], PackText::SteelSkin},
        {a.skins[2], PackText::CoffeeSkin},
        {a.toolRead, PackText::ToolRead},
        {a.toolWrite, PackText::ToolWrite},
        {a.pages[SingleChannelPageIndex], PackText::SingleChannelPage},
        {a.pages[SideKeyPageIndex], PackText::SideKeyPage},
        {a.commModeMenu, PackText::CommModeMenu},
        {a.singleHead, PackText::SingleHead},
        {a.dualHead, PackText::DualHead},
    });

    // The tool buttons for New, Open and Save speak the language of their menu commands.
    a.toolNew->setText(withoutMnemonic(pack.text(PackText::NewCommand)));
    a.toolOpen->setText(withoutMnemonic(pack.text(PackText::OpenCommand)));
    a.toolSave->setText(withoutMnemonic(pack.text(PackText::SaveCommand)));
    // Texts of ours: a pack of an older version keeps the built-in ones.
    m_virtualRadioCaption = text(VirtualRadioCaption);
    const QString bandsUnknown = text(BandsUnknownCaption);
    // The old text is compared before `m_bandsUnknownText` is replaced, so only a bands-unknown
    // message now on screen is swapped for the new language. Any other status message stays.
    if (statusBar()->currentMessage() == m_bandsUnknownText)
        statusBar()->showMessage(bandsUnknown);
    m_bandsUnknownText = bandsUnknown;
    // The port menu is refreshed again now, so it shows the texts just loaded.
    refreshPortMenu();

    const std::pair<int, int> tabs[] = {
        {ChannelTablePageIndex, PackText::ChannelEditPage},
        {OptionsPageIndex, PackText::OptionsPage},
        {SingleChannelPageIndex, PackText::SingleChannelPage},
        {SideKeyPageIndex, PackText::SideKeyPage},
        {BandPageIndex, PackText::OtherFunctionsPage},
    };
    // Each tab index is paired with its pack number, so these indexes must match the order in
    // which the constructor adds the tabs.
    for (const auto &[index, number] : tabs)
        m_pages->setTabText(index, pack.text(number));
}
