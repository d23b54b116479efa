/*
 * Parses and checks the transfer options of read and write, turns them into link settings, and
 * builds the starting configuration. Each option is checked as it is read, and the first bad one
 * ends parsing with an error naming it; options not given keep the struct's defaults.
 */
#include "cli/TransferOptions.h"

#include "cli/CommandLine.h"
#include "cli/OutputPath.h"
#include "file/StartupLoader.h"
#include "link/PortName.h"
#include "model/InputRules.h"
#include "model/RadioConfig.h"

#include <QCoreApplication>

namespace {

constexpr int MaxExtraWaitMs = 10000;

// "--pacing is 'fast' or 'fixed'"
Error badValue(const char *option, const QString &takes)
{
    // The error carries no path, only this message.
    return Error(ErrorCode::BadUsage, QString(), QLatin1String(option) + ' ' + takes);
}

} // namespace

Error readTransferOptions(const Invocation &call, TransferOptions &options)
{
    options.ports = call.values(Opt::Port);
    // Each port is compared with every earlier one through samePort rather than as text; the error
    // names the later of the two.
    for (int i = 1; i < options.ports.size(); ++i) {
        for (int j = 0; j < i; ++j)
            if (samePort(options.ports.at(i), options.ports.at(j)))
                return badValue("--port", QStringLiteral("names %1 twice").arg(options.ports.at(i)));
    }
    options.repeat = call.isSet(Opt::Repeat);
    options.traceFile = call.value(Opt::Trace);
    if (!options.traceFile.isEmpty()) {
        // Checked now, so a bad --trace is reported before any transfer starts.
        if (const Error error = checkOutputPath(options.traceFile); error.failed())
            return error;
    }
    // -o names the channel file when it is given, otherwise -i does.
    options.channelFile = call.isSet(Opt::Output) ? call.value(Opt::Output) : call.value(Opt::Input);
    options.imageFile = call.value(Opt::Image);
    options.settingsFile = call.value(Opt::Settings);
    if (call.isSet(Opt::Password)) {
        options.password = call.value(Opt::Password);
        if (!InputRules::isPassword(options.password))
            return badValue("--password", QStringLiteral("takes exactly %1 digits, not %2").arg(PasswordLength).arg(quoted(options.password)));
    }
    // Without --comm-mode the optional stays empty and the settings file decides.
    if (call.isSet(Opt::CommMode)) {
        const QString mode = call.value(Opt::CommMode);
        if (mode == QLatin1String("dual"))
            options.commMode = CommModeDualHead;
        else if (mode == QLatin1String("single"))
            options.commMode = CommModeSingleHead;
        else
            return badValue("--comm-mode", QStringLiteral("is 'dual' or 'single'"));
    }
    if (call.isSet(Opt::Language)) {
        options.language = call.value(Opt::Language);
        if (!Language::names.contains(options.language))
            return badValue("--language", QStringLiteral("is one of ") + Language::names.join(QStringLiteral(", ")));
    }
    if (call.isSet(Opt::Pacing)) {
        const QString pacing = call.value(Opt::Pacing);
        if (pacing == QLatin1String("fast"))
            options.pacing = Pacing::Fast;
        else if (pacing == QLatin1String("fixed"))
            options.pacing = Pacing::Fixed;
        else
            return badValue("--pacing", QStringLiteral("is 'fast' or 'fixed'"));
    }
    if (call.isSet(Opt::ExtraWait)) {
        bool ok = false;
        // toInt refuses text that is not a number; with the range check, "250" passes while "-5"
        // and "12000" are refused.
        options.extraWaitMs = call.value(Opt::ExtraWait).toInt(&ok);
        if (!ok || options.extraWaitMs < 0 || options.extraWaitMs > MaxExtraWaitMs)
            return badValue("--extra-wait", QStringLiteral("takes milliseconds from 0 to %1").arg(MaxExtraWaitMs));
    }
    return {};
}

LinkOptions TransferOptions::linkOptions(int commMode) const
{
    LinkOptions link;
    // The comm mode comes from the caller, which can pass the configuration's, since
    // options.commMode may be empty.
    link.commMode = commMode;
    link.pacing = pacing;
    link.extraWaitMs = extraWaitMs;
    return link;
}

Error loadStartupConfig(RadioConfig &config, const TransferOptions &options, QString &warning)
{
    const SettingsFile file = options.settingsFile.isEmpty() ? SettingsFile::forApplication() : SettingsFile(options.settingsFile);
    loadStartupSettings(config, file);
    // Applied after the settings, so the option wins.
    if (options.commMode)
        config.setCommMode(*options.commMode);
    const LoadedLanguage language = loadStartupLanguage(config, QCoreApplication::applicationDirPath(), options.language);
    // Only a missing pack with no --language given becomes a warning; a missing pack for a chosen
    // language, or any other failure, is returned as the error, and success returns an empty
    // error.
    if (language.error.code != ErrorCode::PackMissing || !options.language.isEmpty())
        return language.error;
    warning = language.error.text() + QStringLiteral("; using the built-in Simplified Chinese words");
    return {};
}
