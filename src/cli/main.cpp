#include "cli/Commands.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

const char *const Usage =
    "Usage: kestra-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  read   --port DEVICE -o FILE.t06 [--image FILE.img]\n"
    "                                     read the radio into a channel file; --image\n"
    "                                     also keeps the raw memory as a backup\n"
    "  write  --port DEVICE -i FILE.t06 [--password DIGITS]\n"
    "                                     write a channel file into the radio\n"
    "  sim    --pty [--echo] [--blank-band]\n"
    "                                     run the virtual radio on a pseudo-terminal and\n"
    "                                     print its device path; --echo imitates a\n"
    "                                     single-head cable, --blank-band a radio with\n"
    "                                     unprogrammed band limits\n"
    "\n"
    "\n"
    "Options of read and write:\n"
    "  --comm-mode dual|single            the programming cable (default: as the settings file says)\n"
    "  --language chinese|english|taiwan  the words of the channel file (default: as the window starts)\n"
    "  --settings INI                     settings file for the band lists (read only;\n"
    "                                     default: myini.ini beside the program)\n"
    "  --pacing fast|fixed                fixed waits the full protocol time on every exchange\n"
    "  --extra-wait MS                    longer reply deadlines, for slow USB adapters\n"
    "\n"
    "DEVICE is a device path, COM1 to COM4, or 'virtual' for the built-in virtual radio.\n"
    "Exit status: 0 done, 1 the transfer failed or was cancelled (Ctrl-C),\n"
    "2 bad usage or a file that cannot be read or written.\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() < 2 || args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("-h")) {
        out << Usage;
        return args.size() < 2 ? ExitUsage : ExitSuccess;
    }
    const QString command = args.at(1);
    const QStringList rest = args.mid(2);
    if (command == QLatin1String("read"))
        return readCommand(rest);
    if (command == QLatin1String("write"))
        return writeCommand(rest);
    if (command == QLatin1String("sim"))
        return simCommand(rest);
    err << "kestra-cli: unknown command '" << command << "'\n" << Usage;
    return ExitUsage;
}
