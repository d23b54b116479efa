#include "cli/Commands.h"

#include "link/PtyRadio.h"
#include "link/VirtualRadio.h"

#include <QTextStream>

// kestra-cli sim --pty [--echo] [--blank-band]
int simCommand(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    VirtualRadio radio;
    bool pty = false;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--pty")) {
            pty = true;
        } else if (arg == QLatin1String("--echo")) {
            radio.faults().echo = true;
        } else if (arg == QLatin1String("--blank-band")) {
            radio.blankBandMemory();
        } else {
            err << "kestra-cli sim: unknown option '" << arg << "'\n";
            return ExitUsage;
        }
    }
    if (!pty) {
        err << "kestra-cli sim: only --pty is supported\n";
        return ExitUsage;
    }
    PtyRadio server(radio);
    QString error;
    if (!server.open(&error)) {
        err << "kestra-cli sim: " << error << "\n";
        return ExitTransferFailed;
    }
    out << server.devicePath() << Qt::endl;
    // Runs until the process is killed.
    server.serve();
    return ExitSuccess;
}
