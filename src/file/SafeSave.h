#pragma once

#include "model/Error.h"

#include <QByteArray>
#include <QString>

// Puts bytes at path so that the file there is either the whole new content
// or, when anything fails, exactly what it was before: the bytes go to a
// temporary file beside it, which takes its place only after every write has
// succeeded. The error (FileWrite) names the file and the system's reason,
// such as "No space left on device".
[[nodiscard]] Error saveFile(const QString &path, const QByteArray &bytes);
