/*
 * Builds the starting configuration from the built-in words, the settings file's comm mode and
 * band lists, and an optional language pack whose words override the built-in ones.
 */
#include "cli/StartupConfig.h"

#include "cli/TransferOptions.h"
#include "file/LanguagePack.h"
#include "file/SettingsFile.h"
#include "model/LanguageApply.h"
#include "model/RadioConfig.h"

#include <QCoreApplication>

bool loadStartupConfig(RadioConfig &config, const TransferOptions &options, QString &error)
{
    config.setValueTexts(ValueTexts::simplifiedChinese());
    const SettingsFile file = options.settingsFile.isEmpty() ? SettingsFile::forApplication() : SettingsFile(options.settingsFile);
    const ShellSettings settings = file.read();
    // A comm mode given in the options wins over the settings file's.
    config.setCommMode(options.commMode.value_or(settings.commode));
    for (size_t i = 0; i < bandListKeys.size(); ++i) {
        // Each list's entries are set before its position; bandListKeys[i] pairs with
        // settings.bands[i].
        config.setListEntries(bandListKeys[i].list, settings.bands[i].entries);
        config.setList(bandListKeys[i].list, settings.bands[i].position);
    }
    if (options.language.isEmpty())
        return true;
    LanguagePack pack;
    if (pack.load(QCoreApplication::applicationDirPath(), options.language, &error) != LanguagePack::Status::Loaded) {
        // A load that failed without saying why still gets a message.
        if (error.isEmpty())
            error = QStringLiteral("language pack '%1' not found beside the program").arg(options.language);
        return false;
    }
    return applyLanguage(config, pack.texts(), &error);
}
