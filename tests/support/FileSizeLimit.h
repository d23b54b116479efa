#pragma once

#include <QtGlobal>

#include <sys/resource.h>

// While it lives, this process cannot make a file grow beyond `bytes`: a write
// past that point fails with the system's "File too large", as a write on a
// full disk fails with "No space left on device". Saves can so be made to fail
// part-way without filling a disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // The same limit for good, for a child process about to start a program
    // (QProcess::setChildProcessModifier).
    static void imposeOnThisProcess(qint64 bytes);

    // The system's own words for a write past the limit.
    static QString reason();

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};
