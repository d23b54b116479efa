#pragma once

#include "link/LinkClock.h"
#include "link/TransferRun.h"
#include "model/MemoryImage.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class Transport;
class VirtualRadio;

// The link as the window and kestra-cli use it. A run opens the chosen port
// (a device path, COM1 to COM4, or "virtual"), runs a procedure between the
// handshake and the end command, and closes the port again; it may run on a
// worker thread, one run at a time. The built-in virtual radio lives as long
// as the session, so that what one run writes to it the next one reads.
class TransferSession {
public:
    TransferSession();
    ~TransferSession();
    TransferSession(const TransferSession &) = delete;
    TransferSession &operator=(const TransferSession &) = delete;

    // Whether the port can be opened now: it is opened and closed at once. A
    // port without a radio passes.
    Error checkPort(const QString &port) const;
    // One transfer run. The options' comm mode also chooses the cable to the
    // virtual radio: a single-head cable echoes every byte sent. Every
    // virtual port name reaches the session's one virtual radio; a "blank"
    // one blanks its band memory first.
    RunResult run(const QString &port, const LinkOptions &options, RunControl &control, const Procedure &procedure);

    VirtualRadio &virtualRadio() { return *m_radio; }

    // What the radio on `port` holds as far as this session knows: what it
    // last read there, or wrote and read back. None when nothing is known,
    // or after a run that may have changed the radio without being seen.
    std::optional<MemoryImage> knownContent(const QString &port) const;
    void setKnownContent(const QString &port, const std::optional<MemoryImage> &content);

private:
    std::unique_ptr<Transport> makeTransport(const QString &port, int commMode);

    std::unique_ptr<VirtualRadio> m_radio;
    // The virtual radio answers in real time, as a radio on a cable does.
    SteadyClock m_clock;
    QHash<QString, MemoryImage> m_known;
};
