#include "cli/Commands.h"

#include "link/PtyRadio.h"
#include "link/VirtualRadio.h"

#include <QTextStream>

// kestra-cli sim --pty [--echo] [--blank-band]
int simCommand(const Invocation &call)
{
    VirtualRadio radio;
    radio.faults().echo = call.isSet(Opt::Echo);
    if (call.isSet(Opt::BlankBand))
        radio.blankBandMemory();
    PtyRadio server(radio);
    QString error;
    if (!server.open(&error))
        return call.fail(ExitTransferFailed, error);
    QTextStream(stdout) << server.devicePath() << Qt::endl;
    // Runs until the process is killed.
    server.serve();
    return ExitSuccess;
}
