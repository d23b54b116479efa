#include "link/RunResult.h"

#include "model/HexText.h"

QString RunResult::describe() const
{
    const QString block = hexNumber(address, 4);
    switch (failure) {
    case RunFailure::None:
        return QStringLiteral("done");
    case RunFailure::PortUnavailable:
    case RunFailure::PortInUse:
        return QStringLiteral("cannot open the port: %1").arg(detail);
    case RunFailure::PortLost:
        return detail;
    case RunFailure::NoIdentification:
        return QStringLiteral("no answer to the handshake: is the radio on and the cable and comm mode right?");
    case RunFailure::NotAcknowledged:
        return QStringLiteral("the radio did not acknowledge programming mode");
    case RunFailure::BlockFailed:
        return QStringLiteral("block %1 failed: unexpected reply from the radio").arg(block);
    case RunFailure::TooManyRepeats:
        return QStringLiteral("block %1 failed: the radio stayed busy or its replies kept arriving damaged").arg(block);
    case RunFailure::BlankBandMemory:
        return QStringLiteral("the radio's band memory is blank: nothing was written");
    case RunFailure::NotEncodable:
        return QStringLiteral("cannot write this configuration: %1").arg(detail);
    case RunFailure::Cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}
