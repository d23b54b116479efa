#include "cli/DryRun.h"

#include "cli/CommandLine.h"
#include "cli/DiffText.h"
#include "cli/TransferOptions.h"
#include "file/ConfigDiff.h"
#include "file/ConfigFile.h"
#include "link/LineCost.h"
#include "model/BlockName.h"
#include "model/HexText.h"
#include "model/RadioConfig.h"

#include <QTextStream>

#include <algorithm>

int printDryRun(const Invocation &call, const TransferOptions &options, const RadioConfig &config, const WritePlan &plan)
{
    // The radio's present content, read as the configuration to write was.
    RadioConfig radio;
    const QString against = call.value(Opt::Against);
    if (!against.isEmpty()) {
        QString warning;
        if (const Error error = loadStartupConfig(radio, options, warning); error.failed())
            return call.fail(ExitUsage, error.text());
        if (const Error error = openConfigFile(radio, against); error.failed())
            return call.fail(ExitUsage, error.text());
    }

    QTextStream out(stdout);
    out << "Blocks the write would send, in order (address, bytes, what, data):\n";
    int width = 0;
    for (const WriteBlock &block : plan)
        width = std::max(width, int(blockContent(block.address).size()));
    for (const WriteBlock &block : plan)
        out << "  " << hexNumber(block.address, 4) << QStringLiteral("%1").arg(block.data.size(), 4) << "  "
            << blockContent(block.address).leftJustified(width + 2) << toHexText(block.data) << '\n';
    const LineCost cost = writeRunCost(plan);
    out << QStringLiteral("%1 blocks; %2 bytes on the wire with the handshake, the band check and the radio's replies; "
                          "%3 s at %4 baud (%5 bits a byte).\n")
               .arg(cost.blocks)
               .arg(cost.bytes)
               .arg(cost.seconds(), 0, 'f', 1)
               .arg(LineBaud)
               .arg(LineBitsPerByte);
    if (against.isEmpty())
        return ExitSuccess;

    const ConfigDiff diff = diffConfigs(radio, config);
    out << "\nWhat the write changes in " << against << ":\n";
    for (const QString &line : diffLines(diff))
        out << line << '\n';
    out << diffSummary(diff) << '\n';
    return ExitSuccess;
}
