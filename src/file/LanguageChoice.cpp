#include "LanguageChoice.h"

#include "file/LanguagePack.h"
#include "model/LanguageApply.h"
#include "model/RadioConfig.h"

#include "file/IniDocument.h"

#include <QDir>
#include <QFile>

namespace {

// The installer's log is small; a larger file is not one.
constexpr qint64 MaxLogBytes = 1024 * 1024;

}

QString firstLanguage(const QString &executableDir)
{
    QFile log(QDir(executableDir).filePath(QStringLiteral("UNWISE.INI")));
    if (!log.open(QIODevice::ReadOnly))
        return Language::Chinese;
    // Only ASCII matters here, so the log's code page does not.
    const IniDocument doc = IniDocument::parse(QString::fromLatin1(log.read(MaxLogBytes)));
    const QString msg1 = doc.value(QStringLiteral("Language"), QStringLiteral("msg1")).value_or(QStringLiteral("a"));
    return msg1 == QLatin1String("Installation Logs") ? Language::English : Language::Chinese;
}

bool applyLanguageByName(RadioConfig &config, const QString &name, const QString &dir, QString *error)
{
    const QString language = name.isEmpty() ? Language::Chinese : name;
    if (!Language::names.contains(language)) {
        if (error)
            *error = QStringLiteral("unknown language '%1' (use %2)").arg(name, Language::names.join(QStringLiteral(", ")));
        return false;
    }
    LanguagePack pack;
    switch (pack.load(dir, language, error)) {
    case LanguagePack::Status::Loaded:
        return applyLanguage(config, pack.texts(), error);
    case LanguagePack::Status::NotFound:
        if (!name.isEmpty())
            return false;
        rewriteChannelWords(config, config.valueTexts(), ValueTexts::simplifiedChinese());
        config.setValueTexts(ValueTexts::simplifiedChinese());
        return true;
    case LanguagePack::Status::Failed:
        break;
    }
    return false;
}
