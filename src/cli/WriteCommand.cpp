#include "cli/Commands.h"
#include "cli/DryRun.h"
#include "cli/MultiWrite.h"
#include "cli/TransferOptions.h"
#include "file/BackupStore.h"
#include "file/ConfigFile.h"
#include "model/RadioConfig.h"

#include <mutex>

// kestra-cli write --port DEVICE [--port DEVICE...] [--repeat] -i FILE [--password DIGITS] [--verify] [--backup-first] ...
// kestra-cli write --dry-run -i FILE [--against FILE] ...
int writeCommand(const Invocation &call)
{
    TransferOptions options;
    if (const Error error = readTransferOptions(call, options); error.failed())
        return call.fail(ExitUsage, error.text());
    const bool dryRun = call.isSet(Opt::DryRun);
    if (!dryRun && call.isSet(Opt::Against))
        return call.fail(ExitUsage, QStringLiteral("--against goes with --dry-run"));
    if (dryRun && (call.isSet(Opt::Verify) || call.isSet(Opt::BackupFirst)))
        return call.fail(ExitUsage, QStringLiteral("--verify and --backup-first need the radio; --dry-run opens no port"));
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
    RadioWriteJob job{options.linkOptions(config.commMode()), plan.value, {}, &config};
    job.guards.verify = call.isSet(Opt::Verify);
    // Each run of kestra-cli is a session of its own: the radio's content is never known before.
    RadioConfig context;
    std::mutex keeping;
    if (call.isSet(Opt::BackupFirst)) {
        // The backup's channel file is decoded as a read would decode it.
        if (const Error error = loadStartupConfig(context, options, warning); error.failed())
            return call.fail(ExitUsage, error.text());
        // One radio's backup at a time: they share the folder and its pruning.
        job.guards.keepBefore = [&context, &keeping](const MemoryImage &image) {
            const std::lock_guard<std::mutex> lock(keeping);
            return BackupStore::forApplication().keepDecoded(BeforeWriteBackup, image, context);
        };
    }
    return writeRadios(call, options, job);
}
