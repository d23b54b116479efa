#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class RadioConfig;

// Why a channel file could not be saved or opened.
struct ChannelFileError {
    QString file;
    int line = 0; // from 1; 0 when the file as a whole is concerned
    QString message;

    // One line for the user: "<file>, line <n>: <message>".
    QString text() const;
};

// The channel file (*.t06): a whole configuration as 267 lines of GBK text
// with CR LF line ends, in the form existing installations read and write.
namespace ChannelFile {

// The lines of the file for config, without line ends.
QStringList lines(const RadioConfig &config);

// The lines as the file holds them. Fails, naming the line, when a line holds
// a character the GBK code page cannot store.
bool encode(const QStringList &lines, QByteArray *bytes, ChannelFileError *error = nullptr);

// Writes config to path. The save is atomic: when it fails, whatever was at
// path before is left as it was.
bool save(const RadioConfig &config, const QString &path, ChannelFileError *error = nullptr);

// Reads the file at path into config through its setters, so that every rule
// runs as a click would. The whole file is checked first: on any error config
// is not touched and error names the file, the line and what was wrong.
bool open(RadioConfig &config, const QString &path, ChannelFileError *error = nullptr);

// As open, from the file's bytes; fileName names the file in errors.
bool load(RadioConfig &config, const QByteArray &bytes, const QString &fileName, ChannelFileError *error = nullptr);

} // namespace ChannelFile
