#pragma once

#include "app/MessageTexts.h"
#include "model/Error.h"

#include <QString>

// What the user is told about a failure: a message in the active language,
// and the Error itself, in full, for the dialog's details.
struct ErrorReport {
    QString message;
    QString details;
};

ErrorReport errorReport(const Error &error, const MessageTexts &texts);

// The Error as the dialog's details: its code, where and detail, one a line.
QString errorDetails(const Error &error);

// A port as the user knows it and as the system names it: "COM2 (/dev/ttyS1)",
// or "/dev/ttyUSB0" alone.
QString portLabel(const QString &port);

// What the system says of the device a port could not be opened on.
struct DeviceFacts {
    bool present = true;
    bool permitted = true;
    QString group; // the group whose members may use the device

    static DeviceFacts of(const QString &port);
};

// What went wrong, in one line of the active language: "COM2 (/dev/ttyS1):
// not found", "no answer from the radio", "unexpected reply at block 07E0".
// `address` is the block concerned, when there is one.
QString failureCause(const Error &error, const MessageTexts &texts, int address = -1);
QString failureCause(const Error &error, const MessageTexts &texts, const DeviceFacts &device, int address = -1);
