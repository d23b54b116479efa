/*
 * Opens a transport for each run, either the serial port named or the session's one virtual radio,
 * hands it to runTransfer and closes it afterwards. The virtual radio and the clock it answers on
 * outlive every run, and the last known content of each port is kept by exact port name for the
 * caller to read and replace.
 */
#include "link/TransferSession.h"

#include "link/PortList.h"
#include "link/PortName.h"
#include "link/SerialTransport.h"
#include "link/VirtualRadio.h"
#include "link/VirtualRadioTransport.h"

TransferSession::TransferSession() : m_radio(std::make_unique<VirtualRadio>()) {}

TransferSession::~TransferSession() = default;

Error TransferSession::checkPort(const QString &port) const
{
    return isVirtualPort(port) ? Error() : probePort(port);
}

std::unique_ptr<Transport> TransferSession::makeTransport(const QString &port, int commMode)
{
    if (isVirtualPort(port)) {
        // Set on every run, so the comm mode of the current run decides whether the virtual cable
        // echoes.
        m_radio->faults().echo = commMode == CommModeSingleHead;
        if (isBlankVirtualPort(port))
            m_radio->blankBandMemory();
        return std::make_unique<VirtualRadioTransport>(*m_radio, m_clock);
    }
    return std::make_unique<SerialTransport>(port);
}

RunResult TransferSession::run(const QString &port, const LinkOptions &options, RunControl &control, const Procedure &procedure)
{
    // Made here, so that a serial port belongs to the thread that uses it.
    const std::unique_ptr<Transport> transport = makeTransport(port, options.commMode);
    const RunResult result = runTransfer(*transport, options, control, procedure);
    // runTransfer leaves the port open; the port is closed here before the transport is destroyed.
    transport->close();
    return result;
}

std::optional<MemoryImage> TransferSession::knownContent(const QString &port) const
{
    const auto known = m_known.constFind(port);
    return known == m_known.constEnd() ? std::nullopt : std::optional<MemoryImage>(*known);
}

void TransferSession::setKnownContent(const QString &port, const std::optional<MemoryImage> &content)
{
    if (content)
        m_known.insert(port, *content);
    else
        m_known.remove(port);
}
