/*
 * Registers kestra-cli's commands as a table of rows and hands the command line to runCommandLine
 * along with that table and its row count. Each row gives a command's name, its help line, two
 * sets of Opt flags, the function that runs it and, for some rows, an operand text and an
 * exit-status text. main sets up the Qt core application, the program identity and the version
 * before any command runs.
 */
#include "cli/Commands.h"
#include "file/ProgramIdentity.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Shared by the import-csv and export-csv rows, so both print the same exit-status text.
const char CsvExitStatus[] = "Exit status: 0 every channel went in, 1 some were left out (each one is reported),\n"
                             "2 bad usage or a file that cannot be read or written.\n";

// kestra-cli's commands. A new command is one row here and its function.
constexpr Command commands[] = {
    {"read", "read the radio into a channel file", Opt::Port | Opt::Output, Opt::Image | Opt::Transfer, readCommand},
    {"write", "write a channel file or memory image into the radio", Opt::Port | Opt::Input,
     Opt::Password | Opt::DryRun | Opt::Against | Opt::Repeat | Opt::Verify | Opt::BackupFirst | Opt::Transfer, writeCommand},
    {"diff", "show what changes when B replaces A, each a channel file or a memory image", 0, Opt::Language | Opt::Settings,
     diffCommand, "A B", "Exit status: 0 the same, 1 they differ, 2 bad usage or a file that cannot be read.\n"},
    {"import-csv", "import a CSV channel list into a channel file", Opt::CsvInput | Opt::ChannelOutput,
     Opt::Base | Opt::Start | Opt::Language | Opt::Settings, importCsvCommand, nullptr, CsvExitStatus},
    {"export-csv", "export the channels of a channel file or memory image as a CSV channel list",
     Opt::ConfigInput | Opt::CsvOutput, Opt::Language | Opt::Settings, exportCsvCommand, nullptr, CsvExitStatus},
    {"ports", "list the serial ports, what they are and whether another program holds them", 0, 0, portsCommand},
    {"backups", "list the backups every read keeps, newest first", 0, 0, backupsCommand},
    {"sim", "run the virtual radio on a pseudo-terminal and print its device path", Opt::Pty, Opt::Echo | Opt::BlankBand, simCommand},
};

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before app.arguments() is read and before the application version is set.
    QCoreApplication app(argc, argv);
    setProgramIdentity();
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTRA_VERSION));
    // std::size counts the rows (eight here), so a new row needs no other change.
    return runCommandLine(app.arguments(), commands, std::size(commands));
}
