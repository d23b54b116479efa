#include "cli/Commands.h"
#include "cli/DryRun.h"
#include "cli/MultiWrite.h"
#include "cli/PortRun.h"
#include "cli/TransferOptions.h"
#include "cli/VerifyReport.h"
#include "file/BackupStore.h"
#include "file/ConfigFile.h"
#include "link/SafeWrite.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"

#include <QTextStream>

namespace {

// Keeps the radio's content read before the write, with its channel file
// when it decodes, as a read keeps it.
Error keepBeforeWrite(const MemoryImage &image, const TransferOptions &options)
{
    RadioConfig context;
    QString warning;
    if (loadStartupConfig(context, options, warning).failed())
        return BackupStore::forApplication().keep(BeforeWriteBackup, image, nullptr);
    return BackupStore::forApplication().keepDecoded(BeforeWriteBackup, image, context);
}

} // namespace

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
    // Verify and backup-first on one radio report what they found; on several,
    // each radio's line says how it went.
    if (!call.isSet(Opt::Verify) && !call.isSet(Opt::BackupFirst))
        return writeRadios(call, options, RadioWriteJob{options.linkOptions(config.commMode()), plan.value});
    if (options.ports.size() > 1 || options.repeat)
        return call.fail(ExitUsage, QStringLiteral("--verify and --backup-first write one radio at a time"));

    WriteSafeguards guards;
    guards.verify = call.isSet(Opt::Verify);
    // Each run of kestra-cli is a session of its own: the radio's content is never known before.
    bool kept = false;
    if (call.isSet(Opt::BackupFirst)) {
        guards.keepBefore = [&options, &kept](const MemoryImage &image) {
            const Error error = keepBeforeWrite(image, options);
            kept = error.ok();
            return error;
        };
    }
    SafeWriteOutcome outcome;
    const RunResult result = runOnPort(options, config.commMode(), [&](LinkEngine &engine) {
        safeWriteProcedure(engine, plan.value, guards, outcome);
    });
    QTextStream out(stdout);
    if (kept)
        out << "The radio's content before the write was kept in " << BackupStore::forApplication().folder() << ".\n";
    if (result.error.code == ErrorCode::VerifyFailed) {
        for (const QString &line : verifyReportLines(plan.value, outcome, config))
            out << line << '\n';
    }
    if (!result.ok())
        return call.fail(ExitTransferFailed, result.describe());
    if (guards.verify)
        out << "Verified: the radio holds every block written.\n";
    return ExitSuccess;
}
