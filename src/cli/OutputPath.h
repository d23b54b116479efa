#pragma once

#include "model/Error.h"

#include <QString>

// Whether a file can be saved at `path`: the path is not a directory, its
// directory exists and can be written, and a file already there can be
// replaced. Read checks its outputs before it starts, so that a long read is
// never lost to a mistyped path.
Error checkOutputPath(const QString &path);
