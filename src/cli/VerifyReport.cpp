/*
 * Turns a write's verify outcome into report lines: a heading, then the differences
 * verifyDifferences finds, as imageDiffLines formats them.
 */
#include "cli/VerifyReport.h"

#include "cli/DiffText.h"
#include "link/SafeWrite.h"

QStringList verifyReportLines(const WritePlan &plan, const SafeWriteOutcome &outcome, const RadioConfig &config)
{
    const ImageDiff diff = verifyDifferences(std::nullopt, plan, outcome, config);
    QStringList lines{QStringLiteral("The radio does not hold what was written (written -> in the radio):")};
    lines << imageDiffLines(diff);
    return lines;
}
