#pragma once

#include "file/LanguagePack.h"
#include "model/Error.h"

#include <QString>
#include <QStringList>

class RadioConfig;

// The three languages the program ships packs for, by pack name.
namespace Language {
inline const QString Chinese = QStringLiteral("chinese");
inline const QString English = QStringLiteral("english");
inline const QString Taiwan = QStringLiteral("taiwan");
inline const QStringList names{Chinese, English, Taiwan};
}

// The installer's log beside the executable picks the first language: English
// exactly when section "Language", key "msg1" reads "Installation Logs";
// Chinese otherwise, also without the file or the key.
QString firstLanguage(const QString &executableDir);

// A language as loadLanguage left it.
struct LoadedLanguage {
    QString name;
    LanguagePack pack; // its texts, for the window's captions
    // PackMissing: there is no such pack file. PackInvalid: the file cannot
    // be used; the detail names the file (and line).
    Error error;
};

// The one language loader of the window and kestra-cli: loads the pack `name`
// from `dir` and puts its words, its list entries and its channel words into
// `config`. Unless the result is ok, `config` is left as it was.
LoadedLanguage loadLanguage(RadioConfig &config, const QString &dir, const QString &name);
