#pragma once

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

// One call for headless tools: loads the pack `name` ("chinese", "english" or
// "taiwan"; empty means "chinese") from `dir` and applies it to `config`.
// When the default pack is missing the built-in Simplified Chinese words are
// used, so that a channel file never carries empty words. Returns false with
// `error` set, and `config` unchanged, for an unknown name, a missing pack
// that was asked for by name, or a pack that cannot be read.
bool applyLanguageByName(RadioConfig &config, const QString &name, const QString &dir, QString *error = nullptr);
