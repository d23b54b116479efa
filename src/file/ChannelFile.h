#pragma once

#include "model/Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class RadioConfig;

// The channel file (*.t06): a whole configuration as 267 lines of GBK text
// with CR LF line ends. The words of all three languages are stored in GBK,
// so that they read back byte for byte.
namespace ChannelFile {

// The lines of the file for config, without line ends.
QStringList lines(const RadioConfig &config);

// Writes config to path. The save is atomic: when it fails, whatever was at
// path before is left as it was. The error names the file and, where one line
// is at fault, the line ("radio.t06, line 25").
[[nodiscard]] Error save(const RadioConfig &config, const QString &path);

// Reads the file at path into config through its setters, so that every rule
// runs as a click would. The whole file is checked first: on any error config
// is not touched and the error names the file, the line and what was wrong.
[[nodiscard]] Error open(RadioConfig &config, const QString &path);

// As open, from the file's bytes; fileName names the file in errors.
[[nodiscard]] Error load(RadioConfig &config, const QByteArray &bytes, const QString &fileName);

} // namespace ChannelFile
