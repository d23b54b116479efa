#include "LanguageChoice.h"

#include "file/IniDocument.h"
#include "model/LanguageApply.h"

#include <QDir>
#include <QFile>

namespace {

// The installer's log is small; a larger file is not one.
constexpr qint64 MaxLogBytes = 1024 * 1024;

} // namespace

QString firstLanguage(const QString &executableDir)
{
    QFile log(QDir(executableDir).filePath(QStringLiteral("UNWISE.INI")));
    if (!log.open(QIODevice::ReadOnly))
        return Language::Chinese;
    // Only ASCII matters here, so the log's code page does not.
    const IniDocument doc = IniDocument::parse(log.read(MaxLogBytes));
    const QString msg1 = doc.value(QStringLiteral("Language"), QStringLiteral("msg1")).value_or(QStringLiteral("a"));
    return msg1 == QLatin1String("Installation Logs") ? Language::English : Language::Chinese;
}

LoadedLanguage loadLanguage(RadioConfig &config, const QString &dir, const QString &name)
{
    LoadedLanguage loaded;
    loaded.name = name;
    if (const Error error = loaded.pack.load(dir, name); error.failed()) {
        loaded.error = error;
        return loaded;
    }
    // A pack without usable value words is refused before anything changes.
    if (const Error error = applyLanguage(config, loaded.pack.texts()); error.failed())
        loaded.error = Error(ErrorCode::PackInvalid, LanguagePack::filePath(dir, name), error.detail);
    return loaded;
}
