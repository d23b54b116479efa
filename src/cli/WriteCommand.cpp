#include "cli/Commands.h"
#include "cli/DryRun.h"
#include "cli/MultiWrite.h"
#include "cli/TransferOptions.h"
#include "file/ConfigFile.h"
#include "model/RadioConfig.h"

// kestra-cli write --port DEVICE [--port DEVICE...] [--repeat] -i FILE [--password DIGITS] ...
// kestra-cli write --dry-run -i FILE [--against FILE] ...
int writeCommand(const Invocation &call)
{
    TransferOptions options;
    if (const Error error = readTransferOptions(call, options); error.failed())
        return call.fail(ExitUsage, error.text());
    const bool dryRun = call.isSet(Opt::DryRun);
    if (!dryRun && call.isSet(Opt::Against))
        return call.fail(ExitUsage, QStringLiteral("--against goes with --dry-run"));
    RadioConfig config;
    QString warning;
    if (const Error error = loadStartupConfig(config, options, warning); error.failed())
        return call.fail(ExitUsage, error.text());
    if (!warning.isEmpty())
        call.warn(warning);
    if (const Error error = openConfigFile(config, options.channelFile); error.failed())
        return call.fail(ExitUsage, error.text());
    if (!options.password.isEmpty()) {
        // The radio gets a password only from a file that turns it on.
        if (!config.isOn(SwitchId::mimaEnabl))
            return call.fail(ExitUsage, options.channelFile + QStringLiteral(": the file does not enable the password "
                                                                            "(\"mima enabl 0\"), so --password cannot be written"));
        config.setText(TextId::Password, options.password);
    }

    // Nothing goes to the radio unless the whole configuration can be encoded.
    const CodecResult<WritePlan> plan = encodeWriteBlocks(config, applyFirstBandChannel(config));
    if (!plan)
        return call.fail(ExitUsage, options.channelFile + QStringLiteral(": ") + plan.error.text());
    if (dryRun)
        return printDryRun(call, options, config, plan.value);
    return writeRadios(call, options, RadioWriteJob{options.linkOptions(config.commMode()), plan.value});
}
