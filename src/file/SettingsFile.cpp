/*
 * Reads and writes the program's INI settings as ShellSettings. locate picks the file beside the
 * executable when it can be written there; otherwise writes go to a per-user file, which is also
 * read once it exists. read parses the read file and clamps each value or falls back to a default.
 * write rebuilds the program's sections, lets IniDocument::render merge them with the read file's
 * other lines, and saves the result atomically at the write path.
 */
#include "SettingsFile.h"

#include "model/GbkText.h"
#include "file/IniDocument.h"
#include "file/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString Open = QStringLiteral("open");
const QString Com = QStringLiteral("com");
const QString CommModeKey = QStringLiteral("commode");
const QString Skin = QStringLiteral("skin");
const QString PortKey = QStringLiteral("port");
const QString WindowSection = QStringLiteral("window");
const QString GeometryKey = QStringLiteral("geometry");
const QString RecentSection = QStringLiteral("recent");
const QString RecentCountKey = QStringLiteral("count");
const QString RecentFilePrefix = QStringLiteral("file");
// A saved geometry is some tens of bytes; anything far longer is not one.
constexpr int MaxGeometryLength = 1024;
const QString TransferLogKey = QStringLiteral("transferlog");
const QString VerifyKey = QStringLiteral("verify");
const QString BackupFirstKey = QStringLiteral("backupfirst");
// A device name longer than this is not a device name.
constexpr int MaxPortNameLength = 256;

// Settings files are a few hundred bytes; anything far larger is not ours.
constexpr qint64 MaxFileBytes = 1024 * 1024;

// A file that cannot be opened reads as an empty document, so every value falls back to its
// default; at most MaxFileBytes bytes are parsed.
IniDocument load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return IniDocument::parse(file.read(MaxFileBytes));
}

// A missing key, an undecodable value or non-integer text all give fallback.
int integer(const IniDocument &doc, const QString &section, const QString &key, int fallback)
{
    bool ok = false;
    const int value = doc.value(section, key).value_or(QString()).toInt(&ok);
    return ok ? value : fallback;
}

// Keeps value only when it is one of valid; e.g. com 7 with valid {1, 2, 3, 4} becomes fallback 1.
int oneOf(int value, std::initializer_list<int> valid, int fallback)
{
    for (int v : valid) {
        if (v == value)
            return value;
    }
    return fallback;
}

// A line break inside a value would start a new key in the file.
IniLine line(const QString &key, QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return IniLine{key, value, {}};
}
IniLine line(const QString &key, int value) { return line(key, QString::number(value)); }

// Keeps at most MaxRecentFiles paths, skipping any with a line break or a character GBK cannot
// encode; the kept ones are numbered from file0 after the count line, so a skipped path leaves no
// gap.
IniSection recentSection(const QStringList &files)
{
    QStringList storable;
    for (const QString &path : files) {
        QByteArray bytes;
        if (storable.size() < SettingsFile::MaxRecentFiles && !path.contains(QLatin1Char('\n'))
            && !path.contains(QLatin1Char('\r')) && encodeGbk(path, &bytes).ok())
            storable.append(path);
    }
    IniSection section{RecentSection, {line(RecentCountKey, int(storable.size()))}, {}};
    for (int n = 0; n < storable.size(); ++n)
        section.lines.append(line(RecentFilePrefix + QString::number(n), storable.at(n)));
    return section;
}

// The settings go beside the executable only when its directory is writable and the file there is
// absent or writable.
bool canWriteIn(const QString &dir, const QString &path)
{
    const QFileInfo info(dir);
    if (!info.isDir() || !info.isWritable())
        return false;
    const QFileInfo file(path);
    return !file.exists() || file.isWritable();
}

} // namespace

SettingsFile::SettingsFile(const QString &path)
    : SettingsFile(path, path)
{
}

SettingsFile::SettingsFile(const QString &readPath, const QString &writePath)
    : m_readPath(readPath)
    , m_writePath(writePath)
{
}

SettingsFile SettingsFile::forApplication()
{
    return locate(QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

SettingsFile SettingsFile::locate(const QString &executableDir, const QString &userConfigDir)
{
    const QString beside = QDir(executableDir).filePath(FileName);
    // An empty user config directory also falls back to the file beside the executable.
    if (canWriteIn(executableDir, beside) || userConfigDir.isEmpty())
        return SettingsFile(beside);
    // The user's copy wins once it exists; until then the one beside the
    // executable (an installation's defaults) is read.
    const QString own = QDir(userConfigDir).filePath(FileName);
    return SettingsFile(QFileInfo::exists(own) ? own : beside, own);
}

ShellSettings SettingsFile::read() const
{
    const IniDocument doc = load(m_readPath);
    ShellSettings s;
    // Values outside their set fall back: com to 1 of 1-4, commode to 13 of 12 or 13, skin to 1 of
    // 1-3.
    s.com = oneOf(integer(doc, Open, Com, 1), {1, 2, 3, 4}, 1);
    s.commode = oneOf(integer(doc, Open, CommModeKey, 13), {12, 13}, 13);
    s.skin = oneOf(integer(doc, Open, Skin, 1), {1, 2, 3}, 1);
    const QString port = doc.value(Open, PortKey).value_or(QString()).trimmed();
    s.port = port.size() <= MaxPortNameLength ? port : QString();
    // transferLog and backupBeforeWrite are on only for exactly 1; verifyAfterWrite is on for
    // anything but 0, so a missing or unreadable value leaves it on.
    s.transferLog = integer(doc, Open, TransferLogKey, 0) == 1;
    s.verifyAfterWrite = integer(doc, Open, VerifyKey, 1) != 0;
    s.backupBeforeWrite = integer(doc, Open, BackupFirstKey, 0) == 1;
    for (size_t i = 0; i < bandListKeys.size(); ++i) {
        const BandListKeys &keys = bandListKeys[i];
        const QString section = QLatin1String(keys.section);
        // The count is clamped to 0..MaxListEntries, and a missing entry key reads as
        // DefaultBandRange: count 3 with only the first entry present gives one stored and two
        // default entries.
        const int count = std::clamp(integer(doc, section, QLatin1String(keys.countKey), 0), 0, MaxListEntries);
        BandListSetting &band = s.bands[i];
        for (int n = 0; n < count; ++n) {
            const QString key = QLatin1String(keys.entryPrefix) + QString::number(n);
            band.entries.append(doc.value(section, key).value_or(QLatin1String(DefaultBandRange)));
        }
        const int position = integer(doc, section, QLatin1String(keys.positionKey), 0);
        // A position outside the entries becomes -1; with count 3, position 3 gives -1.
        band.position = position >= 0 && position < count ? position : -1;
    }
    const QString geometry = doc.value(WindowSection, GeometryKey).value_or(QString()).trimmed();
    // A geometry longer than MaxGeometryLength is ignored; a shorter one is decoded from Base64.
    if (geometry.size() <= MaxGeometryLength)
        s.windowGeometry = QByteArray::fromBase64(geometry.toLatin1());
    // Recent files are read by their count, clamped to MaxRecentFiles; empty or missing entries
    // are skipped rather than kept as blanks.
    const int recent = std::clamp(integer(doc, RecentSection, RecentCountKey, 0), 0, MaxRecentFiles);
    for (int n = 0; n < recent; ++n) {
        const QString path = doc.value(RecentSection, RecentFilePrefix + QString::number(n)).value_or(QString());
        if (!path.isEmpty())
            s.recentFiles.append(path);
    }
    return s;
}

Error SettingsFile::write(const ShellSettings &settings) const
{
    // The read path's current contents supply the lines to keep and tell which optional keys
    // already exist.
    const IniDocument existing = load(m_readPath);
    QVector<IniSection> sections;
    sections.append(IniSection{Open, {line(Com, settings.com), line(CommModeKey, settings.commode), line(Skin, settings.skin)}, {}});
    // Only a device chosen now, or one to forget, needs the key.
    if (!settings.port.isEmpty() || existing.value(Open, PortKey))
        sections.front().lines.append(line(PortKey, settings.port));
    // Each optional key is written when its setting differs from its default or the file already
    // holds the key, so a return to the default is stored.
    if (settings.transferLog || existing.value(Open, TransferLogKey))
        sections.front().lines.append(line(TransferLogKey, settings.transferLog ? 1 : 0));
    // The write's check boxes, likewise once they differ from how they start.
    if (!settings.verifyAfterWrite || existing.value(Open, VerifyKey))
        sections.front().lines.append(line(VerifyKey, settings.verifyAfterWrite ? 1 : 0));
    if (settings.backupBeforeWrite || existing.value(Open, BackupFirstKey))
        sections.front().lines.append(line(BackupFirstKey, settings.backupBeforeWrite ? 1 : 0));
    for (size_t i = 0; i < bandListKeys.size(); ++i) {
        const BandListKeys &keys = bandListKeys[i];
        const BandListSetting &band = settings.bands[i];
        IniSection section{QLatin1String(keys.section), {}, {}};
        section.lines.append(line(QLatin1String(keys.positionKey), band.position));
        section.lines.append(line(QLatin1String(keys.countKey), int(band.entries.size())));
        for (int n = 0; n < band.entries.size(); ++n)
            section.lines.append(line(QLatin1String(keys.entryPrefix) + QString::number(n), band.entries.at(n)));
        sections.append(section);
    }
    // An empty geometry adds no window section, so render keeps the stored one as it was.
    if (!settings.windowGeometry.isEmpty())
        sections.append(IniSection{WindowSection, {line(GeometryKey, QString::fromLatin1(settings.windowGeometry.toBase64()))}, {}});
    // The recent section is also written when the file already has a count, so clearing the list
    // stores count 0.
    if (!settings.recentFiles.isEmpty() || existing.value(RecentSection, RecentCountKey))
        sections.append(recentSection(settings.recentFiles));
    QByteArray bytes;
    if (const Error error = existing.render(sections, &bytes); error.failed())
        return error.within(m_writePath);
    // The write path's directory is created first, since the per-user config directory may not
    // exist yet.
    if (!QDir().mkpath(QFileInfo(m_writePath).absolutePath()))
        return {ErrorCode::FileWrite, m_writePath, QStringLiteral("cannot create the directory")};
    return saveFile(m_writePath, bytes);
}
