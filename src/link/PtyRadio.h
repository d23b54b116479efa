#pragma once

#include <QString>
#include <atomic>

class VirtualRadio;

// The virtual radio behind a pseudo-terminal, so that anything that talks to
// a serial device (this program through QSerialPort, a terminal program) can
// reach it through the real serial stack.
class PtyRadio {
public:
    explicit PtyRadio(VirtualRadio &radio);
    ~PtyRadio();
    PtyRadio(const PtyRadio &) = delete;
    PtyRadio &operator=(const PtyRadio &) = delete;

    // Creates the pseudo-terminal in raw mode. False with the reason in `error`.
    bool open(QString *error = nullptr);
    // The device to open, for example /dev/pts/3.
    QString devicePath() const { return m_devicePath; }

    // Answers frames until stop() is called, from any thread.
    void serve();
    void stop() { m_stop = true; }
    // The cable pulled out: the device goes away. Only once serve() has returned.
    void hangUp();

private:
    VirtualRadio &m_radio;
    int m_master = -1;
    int m_slave = -1; // held open so that the line survives clients coming and going
    QString m_devicePath;
    std::atomic_bool m_stop{false};
};
