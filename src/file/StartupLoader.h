#pragma once

#include "file/LanguageChoice.h"
#include "file/SettingsFile.h"

class RadioConfig;

// How the program starts, the same for the window and kestra-cli, so that both
// read and write the same channel files for the same radio. The window takes
// the settings when it is created and the language when it is first shown.

// Puts the settings file's band lists (entries and selection) and its
// communication mode into `config`. Returns all that was read: the window
// also takes its port and theme from it.
ShellSettings loadStartupSettings(RadioConfig &config, const SettingsFile &file);

// Loads the first language, chosen by the installer's log beside the
// executable, or `name` when one is given, from the executable's directory
// and puts it into `config`. When the first language's pack is missing (and
// no name was given) `config` gets the built-in Simplified Chinese words, and
// the PackMissing error is only a warning.
LoadedLanguage loadStartupLanguage(RadioConfig &config, const QString &executableDir, const QString &name = QString());
