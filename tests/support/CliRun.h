#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// kestra-cli beside the other programs of the build.
extern const QString CliProgram;

// How a run of a program ended: -1 when it crashed or did not end in time.
struct CliOutcome {
    int exitCode = -1;
    QString errors;
    QString output;
};

// Runs `program` with `args`, `input` on its standard input, and its user
// data folder at `dataHome` when one is given; waits up to two minutes.
CliOutcome runCli(const QStringList &args, const QString &dataHome = {}, const QString &program = CliProgram,
                  const QByteArray &input = {});
