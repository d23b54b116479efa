#pragma once

#include <QString>
#include <QStringList>

struct ConfigDiff;
struct ImageDiff;

// One line per difference, channels first, values quoted:
//   channel 005 added: RxFreq "438.50000", RxTone "67.0", ...
//   channel 012 Alias: "ABC" -> "ABD"
//   setting TOT: "3 3分钟" -> "5 5分钟"
QStringList diffLines(const ConfigDiff &diff);

// "1 channel added, 0 removed, 2 changed; 3 settings changed", or that there is no difference.
QString diffSummary(const ConfigDiff &diff);

// The lines of diffLines for the fields, then one line per block whose
// difference no field shows, with its bytes:
//   block 0010 cleared: FFFF... -> 0000...
QStringList imageDiffLines(const ImageDiff &diff);
