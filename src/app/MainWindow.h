#pragma once

#include "app/MessageTexts.h"
#include "app/QtTranslations.h"
#include "app/Skins.h"
#include "file/SettingsFile.h"

#include <QList>
#include <QMainWindow>
#include <array>

class AboutBox;
class ConfirmDialog;
struct LoadedLanguage;
struct PackTexts;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class RadioConfig;
class ChannelEditor;
class ChannelTablePage;
class OptionsPage;
class DtmfPage;
class SingleChannelPage;
class SideKeyPage;
class BandPage;

// Page indices of the main page control.
enum MainPage { ChannelTablePageIndex, OptionsPageIndex, DtmfPageIndex, SingleChannelPageIndex, SideKeyPageIndex, BandPageIndex, MainPageCount };

// The menus, menu commands and tool-bar buttons of the main window, for the
// language switch (which re-captions them) and for tests.
struct MainActions {
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *optionsMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QMenu *portMenu = nullptr;
    QMenu *commModeMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QMenu *skinMenu = nullptr;

    QAction *newFile = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QMenu *recentMenu = nullptr; // channel files last opened or saved, the latest first
    QAction *exit = nullptr;
    QAction *read = nullptr;
    QAction *write = nullptr;
    std::array<QAction *, MainPageCount> pages{}; // by MainPage index
    QActionGroup *portGroup = nullptr;
    QList<QAction *> ports; // "COM(&1)".."COM(&4)": PortNumber 1..4
    QAction *singleHead = nullptr;
    QAction *dualHead = nullptr;
    QAction *chinese = nullptr;
    QAction *english = nullptr;
    QAction *taiwan = nullptr;
    std::array<QAction *, SkinCount> skins{}; // SkinNumber 1..3
    QAction *help = nullptr;
    QAction *about = nullptr;

    QToolBar *toolBar = nullptr;
    QAction *toolNew = nullptr;
    QAction *toolOpen = nullptr;
    QAction *toolSave = nullptr;
    QAction *toolRead = nullptr;
    QAction *toolWrite = nullptr;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Keeps its settings in "myini.ini" beside the executable.
    explicit MainWindow(QWidget *parent = nullptr);
    // Keeps its settings in the file at settingsPath instead.
    explicit MainWindow(const QString &settingsPath, QWidget *parent = nullptr);
    // Writes the settings file.
    ~MainWindow() override;

    RadioConfig &config() { return *m_config; }
    QTabWidget *pages() const { return m_pages; }
    ChannelTablePage *channelTablePage() const { return m_channelTable; }
    OptionsPage *optionsPage() const { return m_options; }
    DtmfPage *dtmfPage() const { return m_dtmf; }
    SingleChannelPage *singleChannelPage() const { return m_singleChannel; }
    SideKeyPage *sideKeyPage() const { return m_sideKeys; }
    BandPage *bandPage() const { return m_bands; }

    const MainActions &actions() const { return m_actions; }
    ConfirmDialog *confirmDialog() const { return m_confirm; }
    AboutBox *aboutBox() const { return m_about; }
    QLabel *statusPanel() const { return m_statusPanel; }
    const SettingsFile &settingsFile() const { return m_settingsFile; }
    const QStringList &recentFiles() const { return m_recentFiles; }

    int portNumber() const { return m_portNumber; }
    // The port a transfer uses: "COM" + portNumber, or the device (or
    // "virtual") chosen from the port menu (PortCommands.cpp).
    QString portName() const;
    int skinNumber() const { return m_skinNumber; }

    const MessageTexts &messageTexts() const { return m_messages; }
    // Also shows StatusText in the status bar.
    void setMessageTexts(const MessageTexts &texts);

    // The warning dialog with WarningCaption; its OK only acknowledges.
    void showWarning(const QString &message);

public slots:
    // File menu and tool bar (FileCommands.cpp)
    void openFile();
    void saveFile();
    void saveFileAs();
    // Opens a file of the recent-files list as Open does.
    void openRecentFile(const QString &path);
    // Edit menu and tool bar (TransferCommands.cpp)
    void readRadio();
    void writeRadio();

    // New: asks first; OK resets the configuration.
    void newConfiguration();
    // The commands of the options menu, also run at start with the stored choices.
    void choosePort(int port);
    // COM1-COM4 as choosePort; any other device name, or "virtual".
    void choosePortName(const QString &name);
    void chooseCommMode(int mode);
    void chooseSkin(int skin);
    void showHelp();
    void showAbout();
    // Re-captions the windows from the language pack `name` beside the
    // executable and puts the configuration into its words (LanguageCommands.cpp).
    // A missing pack changes nothing; a broken one is reported and changes nothing.
    void loadLanguage(const QString &name);

public:
    // Where the language packs and the installer's log "UNWISE.INI" are looked
    // for; the executable's directory unless a test sets another before show().
    void setExecutableDir(const QString &dir) { m_executableDir = dir; }

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Language menu and first language (LanguageCommands.cpp).
    void initLanguageCommands();
    void loadFirstLanguage();
    // Re-captions the windows from a language just loaded, or reports why it could not be.
    void showLanguage(const LoadedLanguage &loaded);
    void applyWindowTexts(const PackTexts &pack);
    MainWindow(const SettingsFile &settingsFile, QWidget *parent);
    void buildMenus();
    void buildPortMenu(QMenu *menu);
    // Lists the serial devices present and the virtual radio after COM1-COM4.
    void refreshPortMenu();
    void buildToolBar();
    // Channel files (FileCommands.cpp)
    void openChannelFile(const QString &path);
    void saveChannelFile(const QString &path);
    void rememberRecentFile(const QString &path);
    void forgetRecentFile(const QString &path);
    void refreshRecentMenu();
    void readSettings();
    void writeSettings();
    void firstShow();
    void connectBandsUnknownMessage();
    void confirmClearChannels();
    void resetToNew();
    void clearChannels();

    SettingsFile m_settingsFile;
    RadioConfig *m_config;
    ChannelEditor *m_channelEditor;
    QTabWidget *m_pages;
    ChannelTablePage *m_channelTable;
    OptionsPage *m_options;
    DtmfPage *m_dtmf;
    SingleChannelPage *m_singleChannel;
    SideKeyPage *m_sideKeys;
    BandPage *m_bands;
    MainActions m_actions;
    QLabel *m_statusPanel;
    AboutBox *m_about = nullptr;
    ConfirmDialog *m_confirm = nullptr;
    MessageTexts m_messages;
    QtTranslations m_qtTranslations;
    int m_portNumber = 1;
    QString m_portName; // empty while a COM port is chosen
    QString m_virtualRadioCaption = QStringLiteral("Virtual radio");
    QString m_bandsUnknownText = QStringLiteral("频段未知，频率按输入保存：读取对讲机后即知频段");
    int m_skinNumber = 1;
    bool m_shown = false;
    bool m_geometryRestored = false;
    QStringList m_recentFiles;
    QString m_executableDir;
};
