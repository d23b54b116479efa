#pragma once

#include <QString>

// Where a fault in a text file lies, as errors name it: "radio.t06, line 12".
inline QString fileLine(const QString &file, int line)
{
    return QStringLiteral("%1, line %2").arg(file).arg(line);
}
