#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Time as the link sees it, in microseconds. Real transports use the steady
// clock; the virtual radio can run on a simulated one, so that waits in tests
// cost nothing and never depend on how busy the machine is.
class LinkClock {
public:
    virtual ~LinkClock() = default;
    virtual qint64 nowUs() const = 0;
    virtual void sleepUs(qint64 us) = 0;
};

class SteadyClock : public LinkClock {
public:
    SteadyClock() { m_timer.start(); }
    qint64 nowUs() const override { return m_timer.nsecsElapsed() / 1000; }
    void sleepUs(qint64 us) override;

private:
    QElapsedTimer m_timer;
};

// Moves on only when somebody sleeps.
class SimulatedClock : public LinkClock {
public:
    qint64 nowUs() const override { return m_now; }
    void sleepUs(qint64 us) override { m_now += qMax<qint64>(us, 0); }

private:
    qint64 m_now = 0;
};
