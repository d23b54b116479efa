#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstddef>

// Exit codes of kestra-cli.
enum ExitCode { ExitSuccess = 0, ExitTransferFailed = 1, ExitDifferent = 1, ExitSomeSkipped = 1, ExitUsage = 2 };

// Every option of every command, one bit each; a command's row names the
// ones it takes.
namespace Opt {
enum : unsigned {
    Port = 1u << 0,
    Output = 1u << 1,
    Input = 1u << 2,
    Image = 1u << 3,
    Password = 1u << 4,
    CommMode = 1u << 5,
    Language = 1u << 6,
    Settings = 1u << 7,
    Pacing = 1u << 8,
    ExtraWait = 1u << 9,
    Pty = 1u << 10,
    Echo = 1u << 11,
    BlankBand = 1u << 12,
    DryRun = 1u << 13,
    Against = 1u << 14,
    CsvInput = 1u << 15,
    CsvOutput = 1u << 16,
    ChannelOutput = 1u << 17,
    ConfigInput = 1u << 18,
    Base = 1u << 19,
    Start = 1u << 20,
    Trace = 1u << 21,
    Repeat = 1u << 22,
    Verify = 1u << 23,
    BackupFirst = 1u << 24,
    // What read and write share besides their port and file.
    Transfer = CommMode | Language | Settings | Pacing | ExtraWait | Trace,
};
}

// What a command's function gets: the options given, and its voice on stderr.
class Invocation {
public:
    Invocation(const char *command, unsigned accepted, const QCommandLineParser &parser);

    bool isSet(unsigned option) const;
    // Empty when the option is not given.
    QString value(unsigned option) const;
    // Every value of an option given more than once, in order.
    QStringList values(unsigned option) const;
    // The arguments the command's row names, in order.
    QStringList arguments() const { return m_parser.positionalArguments(); }

    // "kestra-cli COMMAND: message" on stderr; returns `code`.
    int fail(ExitCode code, const QString &message) const;
    void warn(const QString &message) const;

private:
    const char *m_command;
    unsigned m_accepted;
    const QCommandLineParser &m_parser;
};

// One row of the command table.
struct Command {
    const char *name;
    const char *description; // one line of the usage text
    unsigned required;       // Opt bits that must be given
    unsigned optional;       // Opt bits that may be given
    int (*run)(const Invocation &call);
    const char *arguments = nullptr;  // the names of its arguments after the options, "A B"
    const char *exitStatus = nullptr; // when it is not the common one
};

// Runs the command named first on the command line, or answers --help,
// --version and mistakes; the usage texts come from the table. Returns the
// exit code.
int runCommandLine(const QStringList &arguments, const Command *commands, std::size_t count);
