#pragma once

#include "model/Error.h"

#include <QMetaType>
#include <QString>

// How a transfer run ended.
struct RunResult {
    Error error;            // ErrorCode::None after a run that succeeded
    int address = -1;       // the block concerned, when there is one
    qint64 bytesOnWire = 0; // both directions

    bool ok() const { return error.ok(); }
    bool cancelled() const { return error.code == ErrorCode::Cancelled; }
    // One line for the command line and for logs, in English.
    QString describe() const;
};

// A failure of the link itself, with its text; "block 07E0" as where when
// the failure concerns a block.
Error linkError(ErrorCode code, int address = -1);

Q_DECLARE_METATYPE(RunResult)
