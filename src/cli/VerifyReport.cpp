#include "cli/VerifyReport.h"

#include "cli/DiffText.h"
#include "file/ImageDiff.h"
#include "link/SafeWrite.h"
#include "model/BlockName.h"
#include "model/HexText.h"

QStringList verifyReportLines(const WritePlan &plan, const SafeWriteOutcome &outcome, const RadioConfig &config)
{
    const ImageDiff diff = verifyDifferences(std::nullopt, plan, outcome, config);
    QStringList lines{QStringLiteral("The radio does not hold what was written (written -> in the radio):")};
    lines << diffLines(diff.fields);
    for (const BlockDifference &block : diff.blocks)
        lines << QStringLiteral("block %1 %2: %3 -> %4")
                     .arg(hexNumber(block.address, 4), blockContent(block.address), toHexText(block.before), toHexText(block.after));
    return lines;
}
