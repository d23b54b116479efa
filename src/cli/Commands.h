#pragma once

#include "cli/CommandLine.h"

// The functions of the command table's rows (main.cpp).
int readCommand(const Invocation &call);
int writeCommand(const Invocation &call);
int simCommand(const Invocation &call);
int backupsCommand(const Invocation &call);
int diffCommand(const Invocation &call);
int importCsvCommand(const Invocation &call);
int exportCsvCommand(const Invocation &call);
int portsCommand(const Invocation &call);
