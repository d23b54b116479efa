#pragma once

#include <QStringList>

// Exit codes of kestra-cli.
enum ExitCode { ExitSuccess = 0, ExitTransferFailed = 1, ExitUsage = 2 };

// Each command gets the arguments after its name.
int readCommand(const QStringList &args);
int writeCommand(const QStringList &args);
int simCommand(const QStringList &args);
