/*
 * Plain-text helpers for command output: a count with its noun made plural, and rows printed as
 * aligned columns.
 */
#include "cli/PlainText.h"

#include <QTextStream>

#include <algorithm>

QString counted(qsizetype count, const char *noun)
{
    // Only a count of exactly one stays singular, so 0 gives "0 channels".
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun), count == 1 ? QString() : QStringLiteral("s"));
}

void printColumns(QTextStream &out, const std::vector<QStringList> &rows)
{
    std::vector<int> width;
    for (const QStringList &row : rows) {
        // Rows may differ in length, so the width list grows to the longest row.
        width.resize(std::max(width.size(), size_t(row.size())));
        for (qsizetype i = 0; i < row.size(); ++i)
            width[size_t(i)] = std::max(width[size_t(i)], int(row[i].size()));
    }
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i + 1 < row.size(); ++i)
            out << row[i].leftJustified(width[size_t(i)] + 2);
        if (!row.isEmpty())
            out << row.back();
        out << '\n';
    }
}
