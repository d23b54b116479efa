#pragma once

#include "model/Error.h"

#include <QByteArray>
#include <QString>

// Reads the file at path, but no more than maxBytes + 1 bytes: a result
// longer than maxBytes tells a file too large without reading all of it.
// Fails (FileRead) naming the file and the system's reason.
[[nodiscard]] Error readFileBytes(const QString &path, qint64 maxBytes, QByteArray &bytes);
