#pragma once

#include "model/Error.h"

#include <QDateTime>
#include <QString>
#include <vector>

class MemoryImage;
class RadioConfig;

// What a backup was kept for; the word after the time stamp in its name.
inline const QString ReadBackup = QStringLiteral("read");
// The radio's content read just before a write replaced it.
inline const QString BeforeWriteBackup = QStringLiteral("before-write");

// One backup in the folder: the radio's memory image and the channel file
// decoded from it, both named by the time they were kept.
struct Backup {
    QDateTime time;
    QString kind;            // ReadBackup, BeforeWriteBackup
    QString imagePath;       // empty when the image has gone
    QString channelFilePath; // empty when there is none (an image that could not be decoded)
    int channelsInUse = -1;  // -1: the image is missing or cannot be decoded
    QString band;            // the radio's band 1 receive range; empty when unknown or never programmed

    // The file that stands for the backup: the image, which is what the
    // radio held, or the channel file when the image has gone.
    QString file() const { return imagePath.isEmpty() ? channelFilePath : imagePath; }
};

// The folder where every read keeps what the radio held, so that a
// configuration overwritten by mistake can be written back. Holds the newest
// KeptCount backups; files that are not backups are never touched.
class BackupStore {
public:
    static constexpr int KeptCount = 100;

    explicit BackupStore(const QString &folder);
    // "backups" in the user's data folder, which the window and kestra-cli
    // share (XDG_DATA_HOME on Linux).
    static BackupStore forApplication();

    const QString &folder() const { return m_folder; }

    // Keeps the image as <time stamp>-<kind>.img and, unless config is null,
    // its channel file beside it as .t06; a second backup within the same
    // second gets _02, _03... after the time stamp. Then removes the oldest
    // backups beyond KeptCount, never the one just kept. An error says what
    // could not be kept or removed; whatever was written stays.
    Error keep(const QString &kind, const MemoryImage &image, const RadioConfig *config,
               const QDateTime &when = QDateTime::currentDateTime()) const;

    // Keeps the image with the channel file it decodes to, decoded as a read
    // into `context` would be; an image that does not decode is kept alone.
    Error keepDecoded(const QString &kind, const MemoryImage &image, const RadioConfig &context) const;

    // Every backup in the folder, newest first.
    std::vector<Backup> list() const;

private:
    Error prune(const QString &keptName) const;

    QString m_folder;
};
