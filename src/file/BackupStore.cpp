/*
 * Keeps time-stamped backups of radio memory images in one folder, each with the channel file
 * decoded from it when there is one. It also lists and prunes these backups. The file names carry
 * everything: scan parses each name with backupName, pairs an image and a channel file by the name
 * before the suffix, and sorts the backups newest first. keep claims a free name for the current
 * second, writes the files, then calls prune to remove the backups beyond KeptCount. list adds the
 * channel count and the band by decoding each image. Files whose names do not match the pattern
 * are ignored by all of these.
 */
#include "file/BackupStore.h"

#include "file/ChannelFile.h"
#include "file/ImageDiff.h"
#include "file/ImageFile.h"
#include "model/ImageDecoder.h"
#include "model/MemoryImage.h"
#include "model/RadioConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Must agree with the \d{8}-\d{6} group of backupName, so that scan can parse every stamp keep
// writes.
const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss");
const QString ImageSuffix = QStringLiteral(".img");
const QString ChannelFileSuffix = QStringLiteral(".t06");
// Backups kept within one second are numbered _02 to _99.
constexpr int MaxPerSecond = 99;

// "20261212-181502-read.img", "20261212-181502_02-read.t06"
const QRegularExpression &backupName()
{
    // Group 1 is the stamp, group 2 the optional two-digit sequence, group 3 the kind as lowercase
    // words joined by hyphens, and group 4 the suffix. For example, "20261212-181502_02-read.t06"
    // gives 20261212-181502, 02, read and .t06.
    static const QRegularExpression name(
        QStringLiteral(R"(^(\d{8}-\d{6})(?:_(\d{2}))?-([a-z]+(?:-[a-z]+)*)(\.img|\.t06)$)"));
    return name;
}

// A backup as its names in the folder tell it.
struct Named {
    // The key that pairs a backup's .img with its .t06.
    QString name; // without the suffix
    QDateTime time;
    // A name without _NN is sequence 1.
    int sequence = 1;
    QString kind;
    QString imagePath;
    QString channelFilePath;
};

// Every backup in the folder, newest first.
std::vector<Named> scan(const QString &folder)
{
    // Keyed by name, so the two files of one backup fill a single entry.
    std::map<QString, Named> byName;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        const QRegularExpressionMatch match = backupName().match(file.fileName());
        if (!match.hasMatch())
            continue;
        // Digits that make no real date, such as month 13, give an invalid time, and that file is
        // skipped.
        const QDateTime time = QDateTime::fromString(match.captured(1), StampFormat);
        if (!time.isValid())
            continue;
        // Cut where the suffix starts, for example "20261212-181502_02-read".
        const QString name = file.fileName().left(match.capturedStart(4));
        Named &backup = byName[name];
        backup.name = name;
        backup.time = time;
        backup.sequence = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
        backup.kind = match.captured(3);
        (match.captured(4) == ImageSuffix ? backup.imagePath : backup.channelFilePath) = file.filePath();
    }
    std::vector<Named> backups;
    for (auto &[name, backup] : byName)
        backups.push_back(backup);
    std::sort(backups.begin(), backups.end(), [](const Named &a, const Named &b) {
        // Descending order: a later sequence in the same second comes first, and the name orders
        // different kinds that share a time and sequence.
        return std::tie(a.time, a.sequence, a.name) > std::tie(b.time, b.sequence, b.name);
    });
    return backups;
}

// What the listing says of an image: channels in use and band, as a read of it would give.
void describe(const QString &imagePath, Backup &backup)
{
    // When the image is missing, unreadable or does not decode, channelsInUse stays -1 and band
    // stays empty.
    MemoryImage image;
    if (imagePath.isEmpty() || readImageFile(imagePath, image).failed())
        return;
    const CodecResult<ConfigChanges> changes = decodeImage(image, ValueTexts::simplifiedChinese());
    if (!changes)
        return;
    // Set to zero only after a successful decode, so -1 still means unknown.
    backup.channelsInUse = 0;
    for (const ConfigChange &change : changes.value) {
        // Only channel changes with a non-empty record are counted as in use.
        if (change.kind == ConfigChange::Kind::Channel && !change.record.isEmpty())
            ++backup.channelsInUse;
        // The band comes from the BAND_Rx range change; if there are several, the last one wins.
        if (change.kind == ConfigChange::Kind::BandRange && ListId(change.id) == ListId::BAND_Rx)
            backup.band = change.text;
    }
}

} // namespace

BackupStore::BackupStore(const QString &folder)
    : m_folder(folder)
{
}

BackupStore BackupStore::forApplication()
{
    // This location can be empty; the folder is then empty, and keep returns an error instead of
    // writing to a relative path.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return BackupStore(data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("backups")));
}

Error BackupStore::keep(const QString &kind, const MemoryImage &image, const RadioConfig *config, const QDateTime &when) const
{
    // Checks that the kind fits the name pattern, so that scan will later find the backup.
    Q_ASSERT(backupName().match(QStringLiteral("20000101-000000-") + kind + ImageSuffix).hasMatch());
    if (m_folder.isEmpty())
        return Error(ErrorCode::FileWrite, QString(), QStringLiteral("there is no data folder to keep backups in"));
    // Only a folder made here gets owner-only permissions; an existing folder keeps its own.
    if (!QFileInfo(m_folder).isDir()) {
        if (!QDir().mkpath(m_folder))
            return Error(ErrorCode::FileWrite, m_folder, QStringLiteral("the backups folder cannot be made"));
        // A backup holds the radio's password.
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QDir dir(m_folder);
    const QString stamp = when.toString(StampFormat);
    // Tries the plain name, then _02 to _99. If the plain name and _02 are taken for
    // 20261212-181502, the backup becomes 20261212-181502_03-<kind>.
    for (int sequence = 1; sequence <= MaxPerSecond; ++sequence) {
        const QString name = sequence == 1 ? stamp + '-' + kind
                                           : QStringLiteral("%1_%2-%3").arg(stamp).arg(sequence, 2, 10, QLatin1Char('0')).arg(kind);
        const QString imagePath = dir.filePath(name + ImageSuffix);
        const QString channelFilePath = dir.filePath(name + ChannelFileSuffix);
        // A name whose channel file already exists is skipped even if its image has gone, so a new
        // image is never paired with an old channel file.
        if (QFileInfo::exists(channelFilePath))
            continue;
        // Creating the image file claims the name, also against another program keeping a backup now.
        QFile claim(imagePath);
        // NewOnly fails when the file exists; that moves on to the next sequence, while any other
        // failure is returned.
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(imagePath))
                continue;
            return Error(ErrorCode::FileWrite, imagePath, claim.errorString());
        }
        claim.close();
        if (const Error error = writeImageFile(image, imagePath); error.failed()) {
            // Removes the claimed file so that a partly written image is not listed as a backup.
            QFile::remove(imagePath);
            return error;
        }
        // A failed channel-file save leaves the image kept alone, and pruning still runs.
        const Error kept = config ? ChannelFile::save(*config, channelFilePath) : Error();
        const Error pruned = prune(name);
        // The save error is reported ahead of a prune error.
        return kept.failed() ? kept : pruned;
    }
    // All 99 names for this second are taken.
    return Error(ErrorCode::FileWrite, m_folder, QStringLiteral("%1 backups were kept within one second already").arg(MaxPerSecond));
}

Error BackupStore::keepDecoded(const QString &kind, const MemoryImage &image, const RadioConfig &context) const
{
    RadioConfig decoded;
    // Decoded into a fresh config with context; on failure a null config makes keep store the
    // image alone.
    const bool ok = decodeImageLike(image, context, decoded).ok();
    return keep(kind, image, ok ? &decoded : nullptr);
}

Error BackupStore::prune(const QString &keptName) const
{
    Error failure;
    // With KeptCount 100, the 99 newest other backups are kept and every older one is removed.
    int kept = 1; // the one just kept, whatever its time stamp says
    for (const Named &backup : scan(m_folder)) {
        // Matched by name, since its place in the newest-first order depends on its stamp.
        if (backup.name == keptName)
            continue;
        if (kept < KeptCount) {
            ++kept;
            continue;
        }
        for (const QString &path : {backup.imagePath, backup.channelFilePath}) {
            // Both files of an old backup are removed; only the first failure is reported, but
            // every removal is still tried.
            if (!path.isEmpty() && !QFile::remove(path) && failure.ok())
                failure = Error(ErrorCode::FileWrite, path, QStringLiteral("this old backup cannot be removed"));
        }
    }
    return failure;
}

std::vector<Backup> BackupStore::list() const
{
    std::vector<Backup> backups;
    for (const Named &named : scan(m_folder)) {
        // Stays at -1 and an empty band until describe fills them in.
        Backup backup{named.time, named.kind, named.imagePath, named.channelFilePath, -1, QString()};
        describe(named.imagePath, backup);
        backups.push_back(backup);
    }
    return backups;
}
