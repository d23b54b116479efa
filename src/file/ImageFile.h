#pragma once

#include "model/Error.h"

#include <QString>

class MemoryImage;

// A memory image kept as a file: the radio's bytes 0000-1C3F as they are,
// nothing before or after them, unread bytes FF.

// Fails, naming the file, when it cannot be read or is not exactly one image long.
Error readImageFile(const QString &path, MemoryImage &image);

// The save is atomic: when it fails, whatever was at path before is left as it was.
Error writeImageFile(const MemoryImage &image, const QString &path);
