/*
 * Draws transfer progress as a 40-wide bar redrawn in place on one stderr line.
 */
#include "cli/ProgressBar.h"

#include "link/LinkEngine.h"

#include <cstdio>
#include <unistd.h>

namespace {
constexpr int BarWidth = 40;
}

QByteArray progressBarText(int count)
{
    // Integer division rounds down: the bar is full only when count reaches ProgressMaximum, and 0
    // draws 40 dots.
    const int filled = count * BarWidth / ProgressMaximum;
    return '[' + QByteArray(filled, '#') + QByteArray(BarWidth - filled, '.') + "] "
        + QByteArray::number(count).rightJustified(3) + '/' + QByteArray::number(ProgressMaximum);
}

ProgressBar::ProgressBar() : m_terminal(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar()
{
    // Later output then starts on a line of its own.
    if (m_drawn)
        std::fputc('\n', stderr);
}

void ProgressBar::show(int count)
{
    if (!m_terminal)
        return;
    std::fprintf(stderr, "\r%s", progressBarText(count).constData());
    std::fflush(stderr);
    m_drawn = true;
}
