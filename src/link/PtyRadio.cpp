/*
 * Serves the virtual radio through a POSIX pseudo-terminal. open creates the master and slave ends
 * and puts the slave in raw mode; serve then loops on the master, handing what clients write to
 * the radio and writing its reply pieces back, until stop sets the flag; hangUp closes both ends.
 * serve needs a successful open first, and hangUp belongs after serve has returned, since serve
 * keeps reading the master.
 */
#include "link/PtyRadio.h"

#include "link/VirtualRadio.h"

#include <QByteArray>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int PollIntervalMs = 50;

// Loops because write may take fewer bytes than asked; an interrupted write is retried, while an
// error or a zero-byte write gives false.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

PtyRadio::PtyRadio(VirtualRadio &radio) : m_radio(radio) {}

PtyRadio::~PtyRadio()
{
    hangUp();
}

void PtyRadio::hangUp()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

bool PtyRadio::open(QString *error)
{
    // Records which call failed with errno's text; ends opened before the failure stay open until
    // hangUp or the destructor closes them.
    const auto failed = [&](const char *what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return failed("posix_openpt");
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return failed("grantpt/unlockpt");
    const char *name = ptsname(m_master);
    if (!name)
        return failed("ptsname");
    m_devicePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return failed("open pseudo-terminal");
    // Raw bytes both ways: no echo, no line editing, no CR/LF translation.
    termios mode{};
    if (tcgetattr(m_slave, &mode) != 0)
        return failed("tcgetattr");
    cfmakeraw(&mode);
    cfsetispeed(&mode, B9600);
    cfsetospeed(&mode, B9600);
    if (tcsetattr(m_slave, TCSANOW, &mode) != 0)
        return failed("tcsetattr");
    return true;
}

void PtyRadio::serve()
{
    char buffer[512];
    while (!m_stop) {
        pollfd fd{m_master, POLLIN, 0};
        // The timeout lets the loop notice the stop flag at least every PollIntervalMs even when
        // no client writes anything.
        const int ready = ::poll(&fd, 1, PollIntervalMs);
        if (ready <= 0)
            continue;
        if (!(fd.revents & POLLIN)) {
            // Hung up or in error: do not spin while it lasts.
            ::usleep(PollIntervalMs * 1000);
            continue;
        }
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        const QByteArray bytes(buffer, int(n));
        // With the echo fault on, the received bytes go back before any reply, as a single-head
        // cable hands the sender its own bytes.
        if (m_radio.faults().echo)
            writeAll(m_master, bytes);
        for (const ReplyPiece &piece : m_radio.receive(bytes)) {
            // Each piece may carry a pause in microseconds before its bytes are written, so gaps
            // in the radio's replies reach the client as real delays.
            if (piece.pauseUs > 0)
                ::usleep(useconds_t(piece.pauseUs));
            writeAll(m_master, piece.bytes);
        }
    }
}
