#pragma once

#include "model/Error.h"
#include "model/SettingsFields.h"

#include <QString>
#include <QStringList>
#include <array>

// The keys under which one band-range list is kept.
struct BandListKeys {
    ListId list;
    const char *section;
    const char *positionKey;
    const char *countKey;
    const char *entryPrefix; // followed by the 0-based position in decimal
};

// In the order the lists are read and written: band 1 receive, band 1
// transmit, band 2 receive, band 2 transmit.
inline constexpr std::array<BandListKeys, 4> bandListKeys{{
    {ListId::BAND_Rx, "list1_rx", "listnow", "listcount", "combo"},
    {ListId::BAND_Tx, "list1_tx", "list2now", "list2count", "com2bo"},
    {ListId::BAND_Rx1, "list2_rx", "list3now", "list3count", "com3bo"},
    {ListId::BAND_Tx1, "list2_tx", "list4now", "list4count", "com4bo"},
}};

struct BandListSetting {
    QStringList entries;
    int position = -1; // -1: nothing selected
};

// The program's own choices that survive from one run to the next.
struct ShellSettings {
    int com = 1;      // PortNumber, 1-4
    QString port;     // a port other than COM1-4 (a device, "virtual"); empty: COM + com
    int commode = 13; // CommMode: 12 single-head, 13 dual-head
    int skin = 1;     // SkinNumber, 1-3
    bool transferLog = false; // the window keeps a log of every transfer run
    // The write's check boxes in the transfer window.
    bool verifyAfterWrite = true;
    bool backupBeforeWrite = false;
    std::array<BandListSetting, bandListKeys.size()> bands; // in bandListKeys order
    // The main window's size and place as the window saves them, kept in
    // [window] "geometry" as base64; empty: the window opens at its smallest, centred.
    QByteArray windowGeometry;
    // Channel files last opened or saved, the latest first, kept in [recent]
    // "count" and "file0".. ; a name GBK cannot store is left out.
    QStringList recentFiles;
};

// "myini.ini": read once at start, written once at exit. Its text is GBK, as
// in the channel files, so that band ranges pass between them unchanged.
// Values the program cannot use fall back to the defaults; keys and sections
// it does not know are kept byte for byte when the file is rewritten.
class SettingsFile {
public:
    static inline const QString FileName = QStringLiteral("myini.ini");
    static constexpr const char *DefaultBandRange = "400-470MHz";
    // More entries than any list of band ranges can sensibly hold: a damaged
    // count must not make the program build millions of entries.
    static constexpr int MaxListEntries = 1000;
    static constexpr int MaxRecentFiles = 8;

    // The file beside the executable, or in the user's configuration directory
    // when the executable's directory cannot be written.
    static SettingsFile forApplication();
    static SettingsFile locate(const QString &executableDir, const QString &userConfigDir);

    // Read and write the one file at path.
    explicit SettingsFile(const QString &path);

    QString readPath() const { return m_readPath; }
    QString writePath() const { return m_writePath; }

    // A missing or unreadable file gives the defaults: every list empty.
    ShellSettings read() const;
    // Rewrites the file atomically; when it cannot be written, or a value
    // cannot be stored in GBK, the old file stays.
    [[nodiscard]] Error write(const ShellSettings &settings) const;

private:
    SettingsFile(const QString &readPath, const QString &writePath);

    QString m_readPath;
    QString m_writePath;
};
