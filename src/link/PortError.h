#pragma once

#include "model/Error.h"

#include <QSerialPort>
#include <QString>

// What a serial port's failure means to the user, named after the port.
// `permitted`: the device's permissions let this program read and write it,
// so that a refusal to open it means another program holds it.
Error portError(const QString &portName, QSerialPort::SerialPortError error, const QString &systemText, bool permitted);

// Whether the device's permissions let this program read and write it.
bool devicePermitted(const QString &systemName);
// Whether the device is still there: a USB adapter pulled out takes its
// device node with it.
bool devicePresent(const QString &systemName);
