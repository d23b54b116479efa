#pragma once

#include "link/PtyRadio.h"
#include "link/VirtualRadio.h"

#include <QString>
#include <QThread>
#include <memory>

// The virtual radio answering on a pseudo-terminal from a thread of its own,
// as a radio behind a real serial port does, until stop() or its end. Set its
// faults before start().
struct ServedRadio {
    VirtualRadio radio;
    PtyRadio pty{radio};
    QString error; // why start() failed

    ~ServedRadio() { stop(); }

    bool start()
    {
        if (!pty.open(&error))
            return false;
        m_server.reset(QThread::create([this] { pty.serve(); }));
        m_server->start();
        return true;
    }
    void stop()
    {
        if (!m_server)
            return;
        pty.stop();
        m_server->wait();
        m_server.reset();
    }

private:
    std::unique_ptr<QThread> m_server;
};
