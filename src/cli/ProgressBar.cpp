#include "cli/ProgressBar.h"

#include "link/LinkEngine.h"

#include <cstdio>
#include <unistd.h>

namespace {
constexpr int BarWidth = 40;
}

ProgressBar::ProgressBar() : m_terminal(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar()
{
    if (m_drawn)
        std::fputc('\n', stderr);
}

void ProgressBar::show(int count)
{
    if (!m_terminal)
        return;
    const int filled = count * BarWidth / ProgressMaximum;
    char bar[BarWidth + 1];
    for (int i = 0; i < BarWidth; ++i)
        bar[i] = i < filled ? '#' : '.';
    bar[BarWidth] = '\0';
    std::fprintf(stderr, "\r[%s] %3d/%d", bar, count, ProgressMaximum);
    std::fflush(stderr);
    m_drawn = true;
}
