/*
 * Saves each transfer trace in one folder under a fresh time-stamped name, then prunes old logs.
 * keep claims a name by creating the file exclusively and writes the trace through saveFile. It
 * then lists the folder through logs(), which keeps only names that pass isLogName and sorts them
 * newest first with older. Last, it removes each log past KeptCount except the one just kept.
 */
#include "file/TransferLogFolder.h"

#include "file/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString Suffix = QStringLiteral(".log");
// Names end after _99, matching the one- or two-digit suffix that isLogName accepts.
constexpr int MaxPerStamp = 99;

// "20261212-181502-123.log", "20261212-181502-123_2.log"
bool isLogName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\d{8}-\d{6}-\d{3}(_\d{1,2})?\.log$)"));
    return pattern.match(name).hasMatch();
}

// Oldest first: the time stamps sort as text, and _N after the bare stamp.
bool older(const QString &a, const QString &b)
{
    const QString stampA = a.left(StampFormat.size()), stampB = b.left(StampFormat.size());
    if (stampA != stampB)
        return stampA < stampB;
    const auto sequence = [](const QString &name) {
        const int underscore = int(name.indexOf(QLatin1Char('_')));
        // A bare stamp counts as 1 and the suffix is compared as a number, so "...-123.log" comes
        // before "...-123_2.log", and _2 before _12.
        return underscore < 0 ? 1 : name.mid(underscore + 1).chopped(Suffix.size()).toInt();
    };
    return sequence(a) < sequence(b);
}

} // namespace

TransferLogFolder::TransferLogFolder(const QString &folder) : m_folder(folder) {}

TransferLogFolder TransferLogFolder::forApplication()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return TransferLogFolder(data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("logs")));
}

QStringList TransferLogFolder::logs() const
{
    QStringList names;
    for (const QString &name : QDir(m_folder).entryList(QDir::Files))
        if (isLogName(name))
            names << name;
    // Swapping the arguments turns older's oldest-first order into newest-first, so the names from
    // index KeptCount on are the ones to remove.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return older(b, a); });
    return names;
}

Error TransferLogFolder::keep(const QByteArray &trace, QString *path, const QDateTime &when) const
{
    if (m_folder.isEmpty())
        return {ErrorCode::FileWrite, QString(), QStringLiteral("there is no data folder to keep logs in")};
    if (!QDir().mkpath(m_folder))
        return {ErrorCode::FileWrite, m_folder, QStringLiteral("cannot create the folder")};
    const QString stamp = when.toString(StampFormat);
    QString name;
    // Creating the file claims its name, also against another window keeping a log now.
    for (int n = 1;; ++n) {
        if (n > MaxPerStamp)
            return {ErrorCode::FileWrite, m_folder, QStringLiteral("too many logs at %1").arg(stamp)};
        name = n == 1 ? stamp + Suffix : QStringLiteral("%1_%2%3").arg(stamp).arg(n).arg(Suffix);
        QFile claim(QDir(m_folder).filePath(name));
        // NewOnly fails on an existing file, so only the caller that creates the file holds its
        // name.
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        // An open that fails while no file exists is not a taken name, and trying further suffixes
        // would not help.
        if (!claim.exists())
            return {ErrorCode::FileWrite, claim.fileName(), claim.errorString()};
    }
    const QString kept = QDir(m_folder).filePath(name);
    if (const Error error = saveFile(kept, trace); error.failed())
        return error;
    *path = kept;
    const QStringList names = logs();
    // The new log is skipped even when an earlier `when` sorts it past KeptCount, and `path` is
    // already set if a removal fails.
    for (int i = KeptCount; i < names.size(); ++i) {
        if (names.at(i) != name && !QFile::remove(QDir(m_folder).filePath(names.at(i))))
            return {ErrorCode::FileWrite, QDir(m_folder).filePath(names.at(i)), QStringLiteral("cannot remove the old log")};
    }
    return {};
}
