#pragma once

#include "app/MessageTexts.h"
#include "app/QtTranslations.h"
#include "app/Skins.h"
#include "file/SettingsFile.h"
#include "model/PackText.h"
#include "ui/PackCaptions.h"
#include "link/PortList.h"
#include "model/WriteEncoder.h"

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
class QMessageBox;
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
class UndoRecorder;
class TransferLog;
class TransferController;
struct Error;
struct ImageDiff;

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
    QAction *backups = nullptr;   // what every read kept (BackupCommands.cpp)
    QAction *importCsv = nullptr; // CSV channel lists (CsvCommands.cpp)
    QAction *exportCsv = nullptr;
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
    // Edit menu: undo and the channel rows (EditCommands.cpp)
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *copyChannels = nullptr;
    QAction *pasteChannels = nullptr;
    QAction *insertChannel = nullptr;
    QAction *sortChannels = nullptr;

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

    const MainActions &actions() const { return m_actions; }
    UndoRecorder &undoRecorder() const { return *m_undo; }
    ConfirmDialog *confirmDialog() const { return m_confirm; }
    AboutBox *aboutBox() const { return m_about; }
    QLabel *statusPanel() const { return m_statusPanel; }
    // What a paste skipped or changed, or which channels a copy or export
    // left out; nullptr until first needed.
    QMessageBox *report() const { return m_report; }
    // The status bar's account of the last read, write, open or save.
    QLabel *lastOperationPanel() const { return m_lastOperation; }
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
    // Details, when given, wait behind the dialog's Details button.
    void showWarning(const QString &message, const QString &details = {});
    // A failure as the warning: the pack's message, the Error in the details.
    void showError(const Error &error);
    // What was just done, with the time, in the status bar.
    void reportOperation(const QString &what);
    // The trace of every run, kept and offered (TransferLog.cpp).
    TransferLog &transferLog() const { return *m_transferLog; }

public slots:
    // File menu and tool bar (FileCommands.cpp). Open, New, Read and Import
    // first ask to save unsaved changes, and so does closing the window.
    void openFile();
    // Writes to the current file; asks for a name while there is none.
    // False when nothing was saved.
    bool saveFile();
    // CSV channel lists (CsvCommands.cpp): the import shows what it will do
    // and changes nothing until the user says Import; the export writes
    // every channel in use.
    void importCsv();
    void exportCsv();
    bool saveFileAs();
    // Opens a file of the recent-files list as Open does.
    void openRecentFile(const QString &path);
    // The backups every read keeps, to open one or to take it for what the
    // radio holds now (BackupCommands.cpp).
    void showBackups();
    // Edit menu and tool bar (TransferCommands.cpp)
    void readRadio();
    void writeRadio();

    // New: asks first; OK resets the configuration.
    void newConfiguration();
    // Edit menu and channel page (EditCommands.cpp): an empty channel at the
    // current one, or a message why not; the channels by receive frequency.
    void insertChannel();
    void sortChannels();
    // The chosen rows of the channel table to the clipboard, as cells of the
    // CSV channel list; the clipboard's rows into the channels from the
    // current one on, by the import's rules, with a report of what was
    // skipped or changed.
    void copyChannels();
    void pasteChannels();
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
    // Where the port menu learns which serial ports there are; the system unless a test sets another.
    void setPortEnumerator(PortEnumerator enumerate) { m_portEnumerator = std::move(enumerate); }

    // Open once the file is chosen (and unsaved changes dealt with).
    bool openPath(const QString &path);
    // The channel file opened or saved last, which Save writes; empty when
    // the configuration came from New or the radio.
    QString currentFile() const { return m_currentFile; }
    void setCurrentFile(const QString &path);
    // The import and export once the file is chosen; false when nothing was done.
    bool importCsvFile(const QString &path);
    bool exportCsvFileTo(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Language menu and first language (LanguageCommands.cpp).
    void initLanguageCommands();
    // The read and write commands' controller (TransferCommands.cpp).
    void initTransferCommands();
    void loadFirstLanguage();
    // Re-captions the windows from a language just loaded, or reports why it could not be.
    void showLanguage(const LoadedLanguage &loaded);
    void applyWindowTexts(const PackTexts &pack);
    MainWindow(const SettingsFile &settingsFile, QWidget *parent);
    void buildMenus();
    void buildEditCommands(QMenu *menu);
    // Save, Discard or Cancel when there are unsaved changes; true when the
    // command that asked may go on.
    bool maybeSaveChanges();
    bool saveTo(const QString &path);
    // The configuration now is what `file` holds (empty: what New or the
    // radio gave): nothing unsaved, and Save writes there.
    void markUnchanged(const QString &file);
    void updateTitle();
    void buildCsvCommands(QMenu *menu);
    void buildBackupCommands(QMenu *menu);
    // Before a write to a radio whose content the session knows: what the
    // write changes, to write or cancel. True when the write may go on.
    bool previewWrite(const QString &port, const WritePlan &plan);
    // Where the radio did not store what was written.
    void showVerifyReport(const ImageDiff &differences);
    // A text of ours from the language pack, or its built-in text while no pack has it.
    QString text(const Caption &caption) const;
    // Shows the report box, without waiting for it to be closed.
    void showReport(const QString &title, const QString &summary, const QStringList &lines);
    // The channels a copy or an export left out, and why; nothing when none was.
    void showLeftOut(const QString &title, const QVector<Error> &leftOut);
    void buildPortMenu(QMenu *menu);
    // Lists the serial devices present and the virtual radio after COM1-COM4.
    void refreshPortMenu();
    void buildToolBar();
    // Channel files (FileCommands.cpp)
    bool saveUnderNewName();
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
    UndoRecorder *m_undo;
    // The captions of the commands added since the first packs, and the pack they came from.
    CaptionList m_captions;
    QLabel *m_statusPanel;
    QLabel *m_lastOperation;
    AboutBox *m_about = nullptr;
    ConfirmDialog *m_confirm = nullptr;
    QMessageBox *m_report = nullptr;
    QString m_currentFile;
    MessageTexts m_messages;
    QtTranslations m_qtTranslations;
    int m_portNumber = 1;
    QString m_portName; // empty while a COM port is chosen
    static const Caption VirtualRadioCaption;
    static const Caption BandsUnknownCaption;
    QString m_virtualRadioCaption = VirtualRadioCaption.builtIn;
    QString m_bandsUnknownText = BandsUnknownCaption.builtIn;
    int m_skinNumber = 1;
    bool m_shown = false;
    bool m_geometryRestored = false;
    QStringList m_recentFiles;
    QString m_executableDir;
    TransferLog *m_transferLog = nullptr;
    PortEnumerator m_portEnumerator = systemPorts;
    TransferController *m_transfers = nullptr;
};
