/*
 * Lists the backups the store keeps as a table on stdout, a heading row and then one row per
 * backup, aligned by printColumns. With no backups it names the store's folder instead. Both cases
 * end with ExitSuccess.
 */
#include "cli/Commands.h"
#include "cli/PlainText.h"

#include "file/BackupStore.h"

#include <QTextStream>

#include <vector>

namespace {

using Row = QStringList;

Row rowOf(const Backup &backup)
{
    // A negative channelsInUse means the backup's content is not known, so both its channel count
    // and its band show "?"; a known count with an empty band shows "blank".
    const bool known = backup.channelsInUse >= 0;
    return {backup.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), backup.kind,
            known ? QString::number(backup.channelsInUse) : QStringLiteral("?"),
            known ? (backup.band.isEmpty() ? QStringLiteral("blank") : backup.band) : QStringLiteral("?"),
            backup.file()};
}

} // namespace

// kestra-cli backups
int backupsCommand(const Invocation &)
{
    const BackupStore store = BackupStore::forApplication();
    const std::vector<Backup> backups = store.list();
    QTextStream out(stdout);
    if (backups.empty()) {
        out << "No backups in " << store.folder() << " yet; every read keeps one.\n";
        return ExitSuccess;
    }
    std::vector<Row> rows{{QStringLiteral("TIME"), QStringLiteral("KIND"), QStringLiteral("CHANNELS"), QStringLiteral("BAND"),
                           QStringLiteral("PATH")}};
    for (const Backup &backup : backups)
        rows.push_back(rowOf(backup));
    printColumns(out, rows);
    return ExitSuccess;
}
