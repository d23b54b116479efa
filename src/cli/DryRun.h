#pragma once

#include "model/WriteEncoder.h"

class Invocation;
class RadioConfig;
struct TransferOptions;

// kestra-cli write --dry-run: prints the blocks the write of `config` would
// send, their count, the bytes on the line and the time they take, and with
// --against what the write changes in the radio. Opens no port.
int printDryRun(const Invocation &call, const TransferOptions &options, const RadioConfig &config, const WritePlan &plan);
