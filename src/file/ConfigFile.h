#pragma once

#include "model/Error.h"

#include <QString>

class RadioConfig;

// What a file given as a whole configuration holds.
enum class ConfigFileKind { ChannelFile, MemoryImage };

// A file that begins with the channel file's header line is a channel file;
// any other is a memory image when it is named *.img or is exactly one image
// long. The rest are channel files, so that their errors say what a channel
// file lacks.
ConfigFileKind configFileKind(const QString &path);

// Opens a channel file or a memory image into config. An image is decoded as
// a read from the radio is, into the configuration as it stands (its band
// lists and value words). The whole file is checked first: on an error config
// is not touched and the error names the file.
Error openConfigFile(RadioConfig &config, const QString &path);
