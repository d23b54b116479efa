/*
 * Blocks the calling thread; zero or negative waits return at once.
 */
#include "link/LinkClock.h"

#include <chrono>
#include <thread>

void SteadyClock::sleepUs(qint64 us)
{
    if (us > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(us));
}
