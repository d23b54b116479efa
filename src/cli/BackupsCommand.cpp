#include "cli/Commands.h"

#include "file/BackupStore.h"

#include <QTextStream>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Row = std::array<QString, 5>;

Row rowOf(const Backup &backup)
{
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
    std::array<int, 5> width{};
    for (const Row &row : rows)
        for (size_t i = 0; i < row.size(); ++i)
            width[i] = std::max(width[i], int(row[i].size()));
    for (const Row &row : rows) {
        for (size_t i = 0; i + 1 < row.size(); ++i)
            out << row[i].leftJustified(width[i] + 2);
        out << row.back() << '\n';
    }
    return ExitSuccess;
}
