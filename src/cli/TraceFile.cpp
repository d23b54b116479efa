/*
 * Writes each trace in one open, write and flush. m_started is set only after success, so a failed
 * first append leaves the next one still replacing the file.
 */
#include "cli/TraceFile.h"

#include <QFile>

Error TraceFile::append(const QByteArray &text)
{
    QFile file(m_path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (m_started ? QIODevice::Append : QIODevice::Truncate);
    if (!file.open(mode) || file.write(text) != text.size() || !file.flush())
        return {ErrorCode::FileWrite, m_path, file.errorString()};
    m_started = true;
    return {};
}
