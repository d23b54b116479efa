#pragma once

#include "model/WriteEncoder.h"

#include <QStringList>

class RadioConfig;
struct SafeWriteOutcome;

// What kestra-cli prints when the radio does not hold what was written: each
// differing channel field and setting as written -> in the radio, then each
// block whose difference no field shows, with its bytes. `config` is what was
// written; its words and lists read both sides.
QStringList verifyReportLines(const WritePlan &plan, const SafeWriteOutcome &outcome, const RadioConfig &config);
