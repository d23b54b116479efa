/*
 * Lowers the process's soft file-size limit through setrlimit and ignores SIGXFSZ, so a write past
 * the limit fails with EFBIG instead of ending the process. The constructor saves the old limit
 * and signal handler, and the destructor restores both.
 */
#include "FileSizeLimit.h"

#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// Without this the system ends the process instead of failing the write.
void (*ignoreOversizeSignal())(int) { return std::signal(SIGXFSZ, SIG_IGN); }

// Only the soft limit changes; the hard limit read by getrlimit is written back as it was.
void setSoftLimit(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_saved);
    m_savedHandler = ignoreOversizeSignal();
    setSoftLimit(rlim_t(bytes));
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_savedHandler);
}

void FileSizeLimit::imposeOnThisProcess(qint64 bytes)
{
    // The old limit and handler are not saved here, so the limit stays for the rest of the
    // process.
    ignoreOversizeSignal();
    setSoftLimit(rlim_t(bytes));
}

QString FileSizeLimit::reason() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }
