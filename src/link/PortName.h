#pragma once

#include <QString>

// A port is named COM1 to COM4, by a device path, or "virtual" for the
// built-in virtual radio. "virtual:" and a tag of letters and digits names
// another virtual radio, as separate from the first as a second radio on a
// second cable ("virtual:2"); one whose tag begins with "blank" has never had
// its band limits programmed, so that every write to it fails.
inline const QString VirtualPortName = QStringLiteral("virtual");

bool isVirtualPort(const QString &name);
bool isBlankVirtualPort(const QString &name);
// Whether two names stand for the same port: "virtual" in any case, COM1 and
// the device it stands for.
bool samePort(const QString &a, const QString &b);
// COM1..COM4 as the operating system names them (/dev/ttyS0../dev/ttyS3 on
// Linux); any other name is taken as it stands.
QString systemPortName(const QString &name);
// "COM" + number for 1 to 4.
QString comPortName(int number);
// 1 to 4 for COM1..COM4 (any case), else 0.
int comPortNumber(const QString &name);

