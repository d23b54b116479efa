#include "cli/Commands.h"
#include "cli/PortRun.h"
#include "cli/StartupConfig.h"
#include "cli/TransferOptions.h"
#include "file/ChannelFile.h"
#include "link/WriteProcedure.h"
#include "model/RadioConfig.h"

#include <QTextStream>

// kestra-cli write --port DEVICE -i FILE.t06 [--password DIGITS] ...
int writeCommand(const QStringList &args)
{
    QTextStream err(stderr);
    TransferOptions options;
    QString error;
    if (!parseTransferOptions(TransferDirection::Write, args, options, error)) {
        err << "kestra-cli write: " << error << "\n";
        return ExitUsage;
    }
    RadioConfig config;
    if (!loadStartupConfig(config, options, error)) {
        err << "kestra-cli write: " << error << "\n";
        return ExitUsage;
    }
    if (const Error opened = ChannelFile::open(config, options.channelFile); opened.failed()) {
        err << "kestra-cli write: " << opened.text() << "\n";
        return ExitUsage;
    }
    if (!options.password.isEmpty())
        config.setText(TextId::Password, options.password);

    // Nothing goes to the radio unless the whole configuration can be encoded.
    const CodecResult<WritePlan> plan = encodeWriteBlocks(config, applyFirstBandChannel(config));
    if (!plan) {
        err << "kestra-cli write: " << options.channelFile << ": " << plan.error << "\n";
        return ExitUsage;
    }
    const RunResult result = runOnPort(options, config.commMode(), [&plan](LinkEngine &engine) { writeProcedure(engine, plan.value); });
    if (!result.ok()) {
        err << "kestra-cli write: " << result.describe() << "\n";
        return ExitTransferFailed;
    }
    return ExitSuccess;
}
