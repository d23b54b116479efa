#pragma once

#include <QMetaType>
#include <QString>

enum class RunStatus { Success, Failed, Cancelled };

// Why a run did not succeed.
enum class RunFailure {
    None,
    PortUnavailable,   // the port could not be opened
    PortInUse,         // another program holds the port
    PortLost,          // the port went away during the run
    NoIdentification,  // six handshakes without the radio's identification
    NotAcknowledged,   // the acknowledge step was answered otherwise
    BlockFailed,       // a block was answered with something else than the protocol allows
    TooManyRepeats,    // a block stayed busy or kept arriving damaged
    BlankBandMemory,   // the radio's band limits are unprogrammed: nothing is written
    NotEncodable,      // the configuration cannot be put into radio memory
    Cancelled,
};

struct RunResult {
    RunStatus status = RunStatus::Success;
    RunFailure failure = RunFailure::None;
    int address = -1;   // the block concerned, when there is one
    QString detail;     // port error or the field that cannot be encoded
    qint64 bytesOnWire = 0; // both directions

    bool ok() const { return status == RunStatus::Success; }
    // One line for the command line and for logs, in English.
    QString describe() const;
};

Q_DECLARE_METATYPE(RunResult)
