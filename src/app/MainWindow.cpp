/*
 * Builds the main window: tab pages over one shared RadioConfig, menus, a tool bar, a status bar
 * and dialogs. It also holds the settings, the warnings and the port, communication-mode and skin
 * choices. Menus are built before the settings are read, so a stored choice can check its action.
 * The language is loaded on the first show, after the window has been placed. Settings are written
 * in the destructor. Every warning and error goes through ConfirmDialog, worded with the current
 * MessageTexts.
 */
#include "app/MainWindow.h"

#include "app/AboutBox.h"
#include "app/ConfirmDialog.h"
#include "app/UndoRecorder.h"
#include "app/TransferLog.h"
#include "app/ErrorReport.h"
#include "file/StartupLoader.h"
#include "model/ChannelEditor.h"
#include "model/RadioConfig.h"
#include "ui/BandPage.h"
#include "ui/ChannelTablePage.h"
#include "ui/DtmfPage.h"
#include "ui/OptionsPage.h"
#include "ui/SideKeyPage.h"
#include "ui/SingleChannelPage.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTime>
#include <QToolBar>
#include <QUrl>

namespace {

// `showHelp` resolves this name against the current working directory, not the executable's
// folder.
const QString HelpFile = QStringLiteral("kM3300.chm");
// Ctrl+R reloads and Ctrl+W closes in desktop programs, so the radio commands
// take the shifted keys; Save As is Ctrl+Shift+S even where the platform names no key for it.
const QKeySequence ReadKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
const QKeySequence WriteKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_W);
const QKeySequence SaveAsKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

// The window opens at this size and is never smaller; its pages grow with it.
constexpr QSize SmallestSize(798, 596);
// The status panel's text stands a little in from the window's edge.
const QString StatusIndent = QStringLiteral("     ");

// The group makes its checkable actions exclusive, since QActionGroup is exclusive by default.
QAction *addCheckable(QMenu *menu, QActionGroup *group, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

} // namespace

// The default settings file goes through the `SettingsFile` constructor, like a path given
// explicitly.
MainWindow::MainWindow(QWidget *parent)
    : MainWindow(SettingsFile::forApplication(), parent)
{
}

MainWindow::MainWindow(const QString &settingsPath, QWidget *parent)
    : MainWindow(SettingsFile(settingsPath), parent)
{
}

// The initializer list dereferences `m_config` and `m_channelEditor`, so both must be declared in
// the class before the members that use them. The pages and labels get no parent here; `addTab`
// and the status bar take them over.
MainWindow::MainWindow(const SettingsFile &settingsFile, QWidget *parent)
    : QMainWindow(parent)
    , m_settingsFile(settingsFile)
    , m_config(new RadioConfig(this))
    , m_channelEditor(new ChannelEditor(*m_config, this))
    , m_pages(new QTabWidget(this))
    , m_channelTable(new ChannelTablePage(*m_config, *m_channelEditor))
    , m_options(new OptionsPage(*m_config))
    , m_dtmf(new DtmfPage(*m_config))
    , m_singleChannel(new SingleChannelPage(*m_config, *m_channelEditor))
    , m_sideKeys(new SideKeyPage(*m_config))
    , m_bands(new BandPage(*m_config))
    , m_undo(new UndoRecorder(*m_config, this))
    , m_statusPanel(new QLabel(StatusIndent))
    , m_lastOperation(new QLabel)
{
    // The tabs must be added in the order of the page index constants, because `setCurrentIndex`
    // and `setTabText` use those constants. These texts are replaced once a language is loaded.
    m_pages->addTab(m_channelTable, QStringLiteral("信道编辑"));
    m_pages->addTab(m_options, QStringLiteral("功能选项"));
    m_pages->addTab(m_dtmf, QStringLiteral("DTMF"));
    m_pages->addTab(m_singleChannel, QStringLiteral("信道"));
    m_pages->addTab(m_sideKeys, QStringLiteral("侧键设定"));
    m_pages->addTab(m_bands, QStringLiteral("其它功能"));
    setCentralWidget(m_pages);
    updateTitle();
    connect(m_config, &RadioConfig::captionChanged, this, &MainWindow::updateTitle);
    // The clean state of the undo stack drives the "[*]" mark in the title.
    connect(&m_undo->stack(), &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    resize(SmallestSize);

    buildMenus();
    initTransferCommands();
    initLanguageCommands();
    buildToolBar();
    statusBar()->addWidget(m_statusPanel, 1);
    m_lastOperation->setContentsMargins(8, 0, 8, 0);
    statusBar()->addPermanentWidget(m_lastOperation);
    statusBar()->setSizeGripEnabled(false);

    // `readSettings` uses `m_transferLog`, created in `buildMenus`, and `m_transfers`, so it has
    // to come after the calls above.
    readSettings();
    // The band lists and the cable type the settings give are where editing starts.
    m_undo->restart();

    // `setMessageTexts` uses `m_confirm`, and it is first called on the first show, after these
    // dialogs exist.
    m_about = new AboutBox(this);
    m_confirm = new ConfirmDialog(this);
    connect(m_confirm, &ConfirmDialog::newConfirmed, this, &MainWindow::resetToNew);
    connect(m_confirm, &ConfirmDialog::clearChannelsConfirmed, this, &MainWindow::clearChannels);
    connect(m_channelTable, &ChannelTablePage::clearChannelsRequested, this, &MainWindow::confirmClearChannels);
    connect(m_channelTable, &ChannelTablePage::insertChannelRequested, this, &MainWindow::insertChannel);
    connect(m_channelTable, &ChannelTablePage::sortChannelsRequested, this, &MainWindow::sortChannels);
    // The page is given the channel before it becomes the current tab.
    connect(m_channelTable, &ChannelTablePage::channelPageRequested, this, [this](int channel) {
        m_singleChannel->setChannel(channel);
        m_pages->setCurrentIndex(SingleChannelPageIndex);
    });
    // One press of auto-add is one step, however many channels it adds.
    connect(m_channelTable->autoAddButton(), &QPushButton::pressed, m_undo, &UndoRecorder::beginStep);
    connect(m_channelTable->autoAddButton(), &QPushButton::released, m_undo, &UndoRecorder::endStep);
    connectBandsUnknownMessage();
}

// A frequency typed before any band range is known is kept as typed; the
// status bar says why it was not held to a band, until a band becomes known.
void MainWindow::connectBandsUnknownMessage()
{
    connect(m_channelEditor, &ChannelEditor::frequencyKeptWithoutBand, this,
            [this] { statusBar()->showMessage(m_bandsUnknownText); });
    connect(m_config, &RadioConfig::listChanged, this, [this] {
        // The message is cleared only while it is still the bands-unknown text, so other status
        // messages stay.
        if (m_config->channelBand() && statusBar()->currentMessage() == m_bandsUnknownText)
            statusBar()->clearMessage();
    });
}

// Settings are written on every destruction of the window, whichever way it was closed.
MainWindow::~MainWindow() { writeSettings(); }

void MainWindow::buildMenus()
{
    MainActions &a = m_actions;
    QMenuBar *bar = menuBar();

    a.fileMenu = bar->addMenu(QStringLiteral("文件(&F)"));
    a.newFile = a.fileMenu->addAction(QStringLiteral("新建(&N)"), this, &MainWindow::newConfiguration);
    a.open = a.fileMenu->addAction(QStringLiteral("打开(&O)"), this, &MainWindow::openFile);
    a.save = a.fileMenu->addAction(QStringLiteral("保存(&S)"), this, &MainWindow::saveFile);
    a.saveAs = m_captions.add(a.fileMenu->addAction(QString(), this, &MainWindow::saveFileAs),
                              Caption{QStringLiteral("另存为(&A)..."), PackText::SaveAsCommand});
    a.recentMenu = m_captions.add(a.fileMenu->addMenu(QString()), Caption{QStringLiteral("最近的文件(&R)"), PackText::RecentFilesMenu});
    a.recentMenu->setEnabled(false);
    buildBackupCommands(a.fileMenu);
    a.fileMenu->addSeparator();
    buildCsvCommands(a.fileMenu);
    a.fileMenu->addSeparator();
    a.exit = a.fileMenu->addAction(QStringLiteral("退出(&E)"), this, &QWidget::close);

    a.editMenu = bar->addMenu(QStringLiteral("编辑(&P)"));
    buildEditCommands(a.editMenu);
    a.read = a.editMenu->addAction(QStringLiteral("频率读出(&R)"), this, &MainWindow::readRadio);
    a.write = a.editMenu->addAction(QStringLiteral("频率写入(&W)"), this, &MainWindow::writeRadio);
    // Page commands in page order; separators follow "DTMF" and "侧键设定".
    struct PageCommand {
        const char *caption;
        bool separatorAfter;
    };
    // Index i is both the tab index and the `a.pages` slot, so this order must match the tabs.
    static constexpr PageCommand pageCommands[MainPageCount] = {
        {"信道编辑(&E)", false}, {"功能选项(&Y)", false}, {"DTMF", true},
        {"信道", false},        {"侧键设定", true},      {"其它功能(&T)", false},
    };
    a.editMenu->addSeparator();
    for (int i = 0; i < MainPageCount; ++i) {
        // Each lambda holds its own i.
        a.pages[size_t(i)] = a.editMenu->addAction(QString::fromUtf8(pageCommands[i].caption), this,
                                                   [this, i] { m_pages->setCurrentIndex(i); });
        if (pageCommands[i].separatorAfter)
            a.editMenu->addSeparator();
    }

    a.optionsMenu = bar->addMenu(QStringLiteral("选项"));
    a.portMenu = a.optionsMenu->addMenu(QStringLiteral("通信端口(&C)"));
    buildPortMenu(a.portMenu);

    a.commModeMenu = a.optionsMenu->addMenu(QStringLiteral("通信方式"));
    auto *modes = new QActionGroup(this);
    a.singleHead = addCheckable(a.commModeMenu, modes, QStringLiteral("单头通信"));
    a.dualHead = addCheckable(a.commModeMenu, modes, QStringLiteral("双头通信"));
    connect(a.singleHead, &QAction::triggered, this, [this] { chooseCommMode(CommModeSingleHead); });
    connect(a.dualHead, &QAction::triggered, this, [this] { chooseCommMode(CommModeDualHead); });

    a.languageMenu = a.optionsMenu->addMenu(QStringLiteral("Language"));
    auto *languages = new QActionGroup(this);
    a.chinese = addCheckable(a.languageMenu, languages, QStringLiteral("中文"));
    a.english = addCheckable(a.languageMenu, languages, QStringLiteral("English"));
    a.taiwan = addCheckable(a.languageMenu, languages, QStringLiteral("中文(繁體)"));
    // Only a starting mark; `loadFirstLanguage` sets the real one on the first show.
    a.chinese->setChecked(true);

    a.skinMenu = a.optionsMenu->addMenu(QStringLiteral("皮肤(&S)"));
    auto *skins = new QActionGroup(this);
    const QString skinCaptions[SkinCount] = {QStringLiteral("蓝色一族"), QStringLiteral("钢板"), QStringLiteral("咖啡")};
    // Skins are numbered from 1, as `chooseSkin` expects. For example, k = 2 fills `skins[1]` and
    // its command chooses skin 2.
    for (int k = 1; k <= SkinCount; ++k) {
        a.skins[size_t(k - 1)] = addCheckable(a.skinMenu, skins, skinCaptions[k - 1]);
        connect(a.skins[size_t(k - 1)], &QAction::triggered, this, [this, k] { chooseSkin(k); });
    }
    // The transfer log puts its own entries into the Options menu.
    m_transferLog = new TransferLog(*this, a.optionsMenu);

    // The keys are assigned after every action exists; `setShortcut` replaces any keys an action
    // had before.
    const std::pair<QAction *, QKeySequence> shortcuts[] = {
        {a.newFile, QKeySequence::New}, {a.open, QKeySequence::Open}, {a.save, QKeySequence::Save},
        {a.saveAs, SaveAsKeys},         {a.exit, QKeySequence::Quit}, {a.read, ReadKeys},
        {a.write, WriteKeys},
    };
    for (const auto &[action, keys] : shortcuts)
        action->setShortcut(keys);

    a.helpMenu = bar->addMenu(QStringLiteral("帮助(&H)"));
    a.help = a.helpMenu->addAction(QStringLiteral("帮助(&H)..."), this, &MainWindow::showHelp);
    a.about = a.helpMenu->addAction(QStringLiteral("关于(&A)..."), this, &MainWindow::showAbout);
}

void MainWindow::buildPortMenu(QMenu *menu)
{
    m_actions.portGroup = new QActionGroup(this);
    // Port n is stored at `ports[n - 1]`, which is the index `choosePort` uses.
    for (int n = 1; n <= 4; ++n) {
        QAction *port = addCheckable(menu, m_actions.portGroup, QStringLiteral("COM(&%1)").arg(n));
        connect(port, &QAction::triggered, this, [this, n] { choosePort(n); });
        m_actions.ports.append(port);
    }
    // The menu is refreshed each time just before it opens.
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::refreshPortMenu);
}

void MainWindow::buildToolBar()
{
    MainActions &a = m_actions;
    a.toolBar = addToolBar(QStringLiteral("工具栏"));
    a.toolBar->setMovable(false);
    a.toolBar->setFloatable(false);
    // With no context menu, the tool bar cannot be hidden through its right-click menu.
    a.toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    a.toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    a.toolBar->setIconSize(QSize(24, 24));
    QStyle *s = style();
    a.toolNew = a.toolBar->addAction(s->standardIcon(QStyle::SP_FileIcon), QStringLiteral("新建"), this,
                                     &MainWindow::newConfiguration);
    a.toolOpen = a.toolBar->addAction(s->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("打开"), this,
                                      &MainWindow::openFile);
    a.toolSave = a.toolBar->addAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("保存"), this,
                                      &MainWindow::saveFile);
    a.toolBar->addSeparator();
    a.toolRead = a.toolBar->addAction(s->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("读频"), this,
                                      &MainWindow::readRadio);
    a.toolWrite = a.toolBar->addAction(s->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("写频"), this,
                                       &MainWindow::writeRadio);
}

// The stored choices are replayed as the commands themselves, so that every
// page observing them (VOX group, single-channel VOX switch) follows.
void MainWindow::readSettings()
{
    const ShellSettings s = loadStartupSettings(*m_config, m_settingsFile);
    // `choosePort` clears `m_portName`, so a stored name has to be applied after it to survive.
    choosePort(s.com);
    if (!s.port.isEmpty())
        choosePortName(s.port);
    // `loadStartupSettings` has already put the mode into the config; replaying it checks the
    // matching action.
    chooseCommMode(m_config->commMode());
    chooseSkin(s.skin);
    // A failed restore makes `firstShow` center the window instead.
    m_geometryRestored = restoreGeometry(s.windowGeometry);
    m_transferLog->setKept(s.transferLog);
    m_transfers->setVerifiesWrites(s.verifyAfterWrite);
    m_transfers->setKeepsBackupFirst(s.backupBeforeWrite);
    m_recentFiles = s.recentFiles;
    refreshRecentMenu();
}

void MainWindow::writeSettings()
{
    ShellSettings s;
    s.com = m_portNumber;
    s.port = m_portName;
    s.commode = m_config->commMode();
    s.skin = m_skinNumber;
    s.windowGeometry = saveGeometry();
    s.transferLog = m_transferLog->keeps();
    s.verifyAfterWrite = m_transfers->verifiesWrites();
    s.backupBeforeWrite = m_transfers->keepsBackupFirst();
    s.recentFiles = m_recentFiles;
    // `s.bands[i]` is paired with `bandListKeys[i]`, so both follow the same order.
    for (size_t i = 0; i < bandListKeys.size(); ++i) {
        const ListField &list = m_config->list(bandListKeys[i].list);
        s.bands[i].entries = list.entries;
        s.bands[i].position = list.position;
    }
    // A write failure is only logged, since the window is already being destroyed.
    if (const Error error = m_settingsFile.write(s); error.failed())
        qWarning("%s", qPrintable(error.text()));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // `m_shown` makes `firstShow` run once, however many later show events arrive.
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
}

void MainWindow::firstShow()
{
    const QScreen *screen = this->screen();
    if (!m_geometryRestored && screen) {
        QRect frame = frameGeometry();
        // The frame is centered on the screen area that is free of panels and task bars.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // The language loads only after the window is placed, and then the channel table is brought to
    // the front.
    loadFirstLanguage();
    m_pages->setCurrentIndex(ChannelTablePageIndex);
}

// Never smaller than SmallestSize, nor than the pages need for their texts in
// the language shown: a page's new needs reach the window as a layout request.
bool MainWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest)
        setMinimumSize(SmallestSize.expandedTo(layout()->minimumSize()));
    return handled;
}

void MainWindow::setMessageTexts(const MessageTexts &texts)
{
    m_messages = texts;
    // The same indent as the constructor's, put before the new language's status text.
    m_statusPanel->setText(StatusIndent + texts.StatusText);
    m_confirm->setDetailsButtonText(texts.text(PackText::DetailsButton));
}

void MainWindow::showWarning(const QString &message, const QString &details)
{
    m_confirm->ask(m_messages.WarningCaption, message, AcknowledgeAction, details);
}

void MainWindow::showError(const Error &error)
{
    const ErrorReport report = errorReport(error, m_messages);
    showWarning(report.message, report.details);
}

void MainWindow::reportOperation(const QString &what)
{
    // Shows the time as hours:minutes:seconds, two spaces, then the text.
    m_lastOperation->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + what);
}

void MainWindow::newConfiguration()
{
    m_dtmf->hideCallListEditor();
    m_channelTable->hideToneList();
    // Unsaved changes: the question whether to save them is the confirmation.
    if (m_undo->isModified()) {
        if (maybeSaveChanges())
            resetToNew();
        return;
    }
    // With nothing unsaved, ConfirmDialog asks, and its `newConfirmed` signal runs `resetToNew`.
    m_confirm->ask(m_messages.ConfirmCaption, m_messages.ConfirmText, NewAction);
}

void MainWindow::confirmClearChannels()
{
    m_confirm->ask(m_messages.ConfirmCaption, m_messages.ConfirmText, ClearChannelsAction);
}

void MainWindow::resetToNew()
{
    // The reset is recorded as one undo step and then marked clean with no current file, so Save
    // asks for a name.
    m_undo->beginStep();
    m_config->resetToNew();
    m_undo->endStep();
    markUnchanged(QString());
    m_channelTable->resetEditors();
    // The single-channel page goes back to channel 1.
    m_singleChannel->setChannel(1);
}

void MainWindow::clearChannels()
{
    m_config->clearChannels();
    m_channelTable->resetEditors();
}

void MainWindow::choosePort(int port)
{
    // Numbers outside 1 to the number of port actions are ignored; with four ports, 0 and 5 change
    // nothing.
    if (port < 1 || port > m_actions.ports.size())
        return;
    m_actions.ports.at(port - 1)->setChecked(true);
    m_portNumber = port;
    // Choosing a numbered port drops any port name chosen before it.
    m_portName.clear();
}

void MainWindow::chooseCommMode(int mode)
{
    // Any other mode is ignored, and the config is left untouched.
    if (mode != CommModeSingleHead && mode != CommModeDualHead)
        return;
    (mode == CommModeSingleHead ? m_actions.singleHead : m_actions.dualHead)->setChecked(true);
    m_config->setCommMode(mode);
}

void MainWindow::chooseSkin(int skin)
{
    // Skin numbers run from 1 to SkinCount; others are ignored without changing the check mark or
    // the stored skin.
    if (skin < 1 || skin > SkinCount)
        return;
    m_actions.skins[size_t(skin - 1)]->setChecked(true);
    m_skinNumber = skin;
    applySkin(skin);
}

void MainWindow::showHelp()
{
    // Looked up from the working directory; a missing file is the desktop's to report.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(HelpFile)));
}

void MainWindow::showAbout() { m_about->show(); }
