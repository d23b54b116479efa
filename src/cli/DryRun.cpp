/*
 * Prints what write --dry-run reports without opening a port: the plan's blocks in sending order
 * with address, size, content and bytes, then the line cost of sending them, and with --against
 * what the write would change. The radio's present content is taken from an image file, or built
 * by encoding a channel file as a write of it would.
 */
#include "cli/DryRun.h"

#include "cli/CommandLine.h"
#include "cli/DiffText.h"
#include "cli/TransferOptions.h"
#include "file/ConfigFile.h"
#include "file/ImageFile.h"
#include "link/LineCost.h"
#include "link/SafeWrite.h"
#include "model/BlockName.h"
#include "model/HexText.h"
#include "model/RadioConfig.h"

#include <QTextStream>

#include <algorithm>

namespace {

// What the radio holds, given as an image, or as a channel file: then what a
// write of that file would leave in it.
Error radioContent(const TransferOptions &options, const QString &path, MemoryImage &image)
{
    // An image file is taken as the radio's memory byte for byte.
    if (configFileKind(path) == ConfigFileKind::MemoryImage)
        return readImageFile(path, image);
    RadioConfig radio;
    QString warning;
    if (const Error error = loadStartupConfig(radio, options, warning); error.failed())
        return error;
    if (const Error error = openConfigFile(radio, path); error.failed())
        return error;
    // A channel file is opened over the startup configuration and encoded with the same
    // first-band-channel step a write applies; its blocks laid on an empty image give what the
    // radio would hold after writing that file.
    const CodecResult<WritePlan> written = encodeWriteBlocks(radio, applyFirstBandChannel(radio));
    if (!written)
        return written.error.within(path);
    image = storedImage(MemoryImage(), written.value);
    return {};
}

} // namespace

int printDryRun(const Invocation &call, const TransferOptions &options, const RadioConfig &config, const WritePlan &plan)
{
    MemoryImage radio;
    const QString against = call.value(Opt::Against);
    // The --against content is read before anything is printed, so a bad file ends with only the
    // usage error.
    if (!against.isEmpty()) {
        if (const Error error = radioContent(options, against, radio); error.failed())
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

    // What the radio would hold, field by field as the configuration to write reads it.
    const ImageDiff diff = writeChanges(radio, plan, config);
    out << "\nWhat the write changes in " << against << ":\n";
    for (const QString &line : imageDiffLines(diff))
        out << line << '\n';
    // Without a decoded configuration there are no field differences to summarise, so only the
    // count of differing blocks is given.
    if (diff.decoded)
        out << diffSummary(diff.fields) << '\n';
    else
        out << diff.blocks.size() << " blocks differ; the radio's memory does not decode as a configuration.\n";
    return ExitSuccess;
}
