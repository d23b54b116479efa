#include "cli/TransferOptions.h"

#include "file/StartupLoader.h"
#include "model/RadioConfig.h"

#include <QCoreApplication>

namespace {

constexpr int PasswordLength = 6;
constexpr int MaxExtraWaitMs = 10000;

bool isDigits(const QString &text)
{
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    return !text.isEmpty();
}

} // namespace

bool parseTransferOptions(TransferDirection direction, const QStringList &args, TransferOptions &options, QString &error)
{
    const bool reading = direction == TransferDirection::Read;
    const QString fileOption = reading ? QStringLiteral("-o") : QStringLiteral("-i");
    for (int i = 0; i < args.size(); ++i) {
        const QString &name = args.at(i);
        if (i + 1 >= args.size()) {
            error = QStringLiteral("unknown option or missing value: '%1'").arg(name);
            return false;
        }
        const QString value = args.at(++i);
        if (name == QLatin1String("--port")) {
            options.port = value;
        } else if (name == fileOption) {
            options.channelFile = value;
        } else if (reading && name == QLatin1String("--image")) {
            options.imageFile = value;
        } else if (!reading && name == QLatin1String("--password")) {
            if (!isDigits(value) || value.size() > PasswordLength) {
                error = QStringLiteral("--password takes up to %1 digits").arg(PasswordLength);
                return false;
            }
            options.password = value;
        } else if (name == QLatin1String("--comm-mode")) {
            if (value == QLatin1String("dual"))
                options.commMode = CommModeDualHead;
            else if (value == QLatin1String("single"))
                options.commMode = CommModeSingleHead;
            else {
                error = QStringLiteral("--comm-mode is 'dual' or 'single'");
                return false;
            }
        } else if (name == QLatin1String("--language")) {
            if (value != QLatin1String("chinese") && value != QLatin1String("english") && value != QLatin1String("taiwan")) {
                error = QStringLiteral("--language is 'chinese', 'english' or 'taiwan'");
                return false;
            }
            options.language = value;
        } else if (name == QLatin1String("--settings")) {
            options.settingsFile = value;
        } else if (name == QLatin1String("--pacing")) {
            if (value == QLatin1String("fast"))
                options.pacing = Pacing::Fast;
            else if (value == QLatin1String("fixed"))
                options.pacing = Pacing::Fixed;
            else {
                error = QStringLiteral("--pacing is 'fast' or 'fixed'");
                return false;
            }
        } else if (name == QLatin1String("--extra-wait")) {
            bool ok = false;
            options.extraWaitMs = value.toInt(&ok);
            if (!ok || options.extraWaitMs < 0 || options.extraWaitMs > MaxExtraWaitMs) {
                error = QStringLiteral("--extra-wait takes milliseconds from 0 to %1").arg(MaxExtraWaitMs);
                return false;
            }
        } else {
            error = QStringLiteral("unknown option '%1'").arg(name);
            return false;
        }
    }
    if (options.port.isEmpty()) {
        error = QStringLiteral("--port is required");
        return false;
    }
    if (options.channelFile.isEmpty()) {
        error = QStringLiteral("%1 FILE is required").arg(fileOption);
        return false;
    }
    return true;
}

Error loadStartupConfig(RadioConfig &config, const TransferOptions &options, QString &warning)
{
    const SettingsFile file = options.settingsFile.isEmpty() ? SettingsFile::forApplication() : SettingsFile(options.settingsFile);
    loadStartupSettings(config, file);
    if (options.commMode)
        config.setCommMode(*options.commMode);
    const LoadedLanguage language = loadStartupLanguage(config, QCoreApplication::applicationDirPath(), options.language);
    if (language.error.code != ErrorCode::PackMissing || !options.language.isEmpty())
        return language.error;
    // Empty words would make every channel of a read look deleted.
    config.setValueTexts(ValueTexts::simplifiedChinese());
    warning = language.error.text() + QStringLiteral("; the channel file gets the built-in Simplified Chinese words");
    return {};
}
