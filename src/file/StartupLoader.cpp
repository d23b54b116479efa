/*
 * Copies the settings file's communication mode and each band list into the radio configuration,
 * and loads the starting language, falling back to built-in words when the first language's pack
 * is missing.
 */
#include "StartupLoader.h"

#include "model/RadioConfig.h"
#include "model/ValueTexts.h"

ShellSettings loadStartupSettings(RadioConfig &config, const SettingsFile &file)
{
    const ShellSettings settings = file.read();
    config.setCommMode(settings.commode);
    // Index i pairs each list id with the stored list in the same place, since both arrays keep
    // bandListKeys order.
    for (size_t i = 0; i < bandListKeys.size(); ++i) {
        config.setListEntries(bandListKeys[i].list, settings.bands[i].entries);
        config.setList(bandListKeys[i].list, settings.bands[i].position);
    }
    return settings;
}

LoadedLanguage loadStartupLanguage(RadioConfig &config, const QString &executableDir, const QString &name)
{
    const LoadedLanguage loaded = loadLanguage(config, executableDir, name.isEmpty() ? firstLanguage(executableDir) : name);
    // Empty words would make every channel of a read look deleted.
    if (loaded.error.code == ErrorCode::PackMissing && name.isEmpty())
        config.setValueTexts(ValueTexts::simplifiedChinese());
    return loaded;
}
