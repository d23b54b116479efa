#pragma once

#include <QString>

// A port is named COM1 to COM4, by a device path, or "virtual" for the
// built-in virtual radio.
inline const QString VirtualPortName = QStringLiteral("virtual");

bool isVirtualPort(const QString &name);
// COM1..COM4 as the operating system names them (/dev/ttyS0../dev/ttyS3 on
// Linux); any other name is taken as it stands.
QString systemPortName(const QString &name);
// "COM" + number for 1 to 4.
QString comPortName(int number);
// 1 to 4 for COM1..COM4 (any case), else 0.
int comPortNumber(const QString &name);

