#include "cli/Commands.h"
#include "cli/DiffText.h"
#include "cli/TransferOptions.h"
#include "file/ConfigDiff.h"
#include "file/ConfigFile.h"
#include "model/RadioConfig.h"

#include <QTextStream>

// kestra-cli diff A B [--language NAME] [--settings INI]
int diffCommand(const Invocation &call)
{
    TransferOptions options;
    if (const Error error = readTransferOptions(call, options); error.failed())
        return call.fail(ExitUsage, error.text());
    // Both start as a read or an open does, so that an image and a channel
    // file of the same radio compare the same.
    RadioConfig configs[2];
    QString warning;
    for (int i = 0; i < 2; ++i) {
        if (const Error error = loadStartupConfig(configs[i], options, warning); error.failed())
            return call.fail(ExitUsage, error.text());
        if (const Error error = openConfigFile(configs[i], call.arguments().at(i)); error.failed())
            return call.fail(ExitUsage, error.text());
    }
    if (!warning.isEmpty())
        call.warn(warning);

    const ConfigDiff diff = diffConfigs(configs[0], configs[1]);
    QTextStream out(stdout);
    for (const QString &line : diffLines(diff))
        out << line << '\n';
    out << diffSummary(diff) << '\n';
    return diff.isEmpty() ? ExitSuccess : ExitDifferent;
}
