#pragma once

#include <QByteArray>

// "[################........................] 123/218"
QByteArray progressBarText(int count);

// A progress bar on stderr, drawn only when stderr is a terminal.
class ProgressBar {
public:
    ProgressBar();
    ~ProgressBar();
    // Called from the thread that runs the transfer.
    void show(int count);

private:
    bool m_terminal;
    bool m_drawn = false;
};
