#pragma once

#include "link/LinkEngine.h"
#include "link/LinkEvent.h"
#include "link/RunResult.h"

#include <QByteArray>
#include <QString>
#include <functional>

// Transfer runs as plain UTF-8 text, one line per link event: milliseconds
// since the port was opened, the direction ("<" from the radio, ">" to it, "-" the
// program's own doing), the bytes in hex, and what they mean:
//
//     150.0  >  84 84 E2 5E 5D 4C 1A 53 E4    handshake try 1 of 6
//
// A trace is something a user can send to whoever helps with a cable that
// does not work. The lines are collected in memory and written by the owner
// once the run is over, so that tracing costs the link only the formatting.
class TransferTrace {
public:
    // A heading line, "# " + text. Times count from the opening of the port,
    // or from the next event when the port does not open.
    void begin(const QString &heading);
    void add(const LinkEvent &event);
    // The run's last line: how it ended. The next event starts a new run.
    void finish(const RunResult &result);
    // For RunControl::trace; the trace must outlive the run.
    std::function<void(const LinkEvent &)> hook();

    const QByteArray &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    void addLine(qint64 atUs, char direction, const QByteArray &bytes, const QString &meaning);

    QByteArray m_text;
    qint64 m_startUs = -1; // -1: no event of this run yet
    qint64 m_lastUs = 0;
};

// The link's settings as a trace's heading gives them: "dual-head cable,
// fast pacing, 0 ms extra wait".
QString linkSettingsText(const LinkOptions &link);

// What one event means, as the trace says it: "read 0310 (16 bytes)",
// "reply busy", "retry 2 of 20".
QString describeLinkEvent(const LinkEvent &event);
