/*
 * Turns the command table and the option table below into parsed command lines, usage texts and
 * checks. runCommandLine picks the command named by the first argument and hands the line to
 * runCommand, which builds a parser holding only the options that command accepts, checks the
 * positional arguments, the required options and empty values, and only then calls the command's
 * function with an Invocation. Invocation looks options up by their Opt bit through optionRows, so
 * rows that share a name, such as the several -i and -o rows, are told apart by which bit the
 * command accepts. Anything that names no command gets the program-wide help, version or usage
 * error.
 */
#include "cli/CommandLine.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One option: its Opt bit, the name the parser knows it by, the placeholder shown in the usage
// text, and its help line.
struct OptionRow {
    unsigned bit;
    const char *name;      // one letter: -o; longer: --port
    const char *valueName; // nullptr: a switch
    const char *description;
    // For example, --dry-run waives Port, so write with --dry-run passes the checks without any
    // --port.
    unsigned waives = 0; // Opt bits no longer required once this option is given
};

// In the order the usage texts list them.
constexpr OptionRow optionRows[] = {
    {Opt::Port, "port", "DEVICE",
     "a device path, COM1 to COM4, or 'virtual' (the built-in virtual radio; 'virtual:2'... more of them, "
     "'virtual:blank' one with blank band limits); write takes one --port per radio and writes them all at once"},
    {Opt::Output, "o", "FILE.t06", "the channel file the radio is read into"},
    {Opt::Input, "i", "FILE", "the channel file (.t06) or memory image (.img) written into the radio"},
    {Opt::CsvInput, "i", "IN.csv", "the channel list to import, with a header line naming its columns"},
    {Opt::ConfigInput, "i", "FILE", "the channel file (.t06) or memory image (.img) whose channels are exported"},
    {Opt::ChannelOutput, "o", "OUT.t06", "the channel file written"},
    {Opt::CsvOutput, "o", "OUT.csv", "the channel list written"},
    {Opt::Base, "base", "FILE", "the channel file (.t06) or memory image (.img) the import goes into (default: as the window starts)"},
    {Opt::Start, "start", "N", "the first channel filled (1 to 199, default 1); a Location column is shifted by N - 1"},
    {Opt::Image, "image", "FILE.img", "also keep the radio's raw memory, as a backup"},
    {Opt::Password, "password", "DIGITS", "the radio's six-digit password; the file must enable it"},
    {Opt::DryRun, "dry-run", nullptr, "open no port: print the blocks a write would send and how long they take", Opt::Port},
    {Opt::Against, "against", "FILE", "with --dry-run: the radio's present content (channel file or image), to show what changes"},
    {Opt::Verify, "verify", nullptr, "read back every block written and compare; fail when the radio holds anything else"},
    {Opt::BackupFirst, "backup-first", nullptr, "read the radio first and keep what it holds as a backup; write only once it is kept"},
    {Opt::CommMode, "comm-mode", "dual|single", "the programming cable (default: as the settings file says)"},
    {Opt::Language, "language", "chinese|english|taiwan", "the words of the channel file (default: as the window starts)"},
    {Opt::Settings, "settings", "INI", "settings file with the band lists, read only (default: myini.ini beside the program)"},
    {Opt::Pacing, "pacing", "fast|fixed", "fixed waits the full protocol time on every exchange"},
    {Opt::ExtraWait, "extra-wait", "MS", "longer reply deadlines, for slow USB adapters"},
    {Opt::Trace, "trace", "FILE", "write a trace of the transfer: every frame sent and received, with its time and meaning"},
    {Opt::Repeat, "repeat", nullptr, "clone station: write, then ask for the next radios (Enter) until 'q'"},
    {Opt::Pty, "pty", nullptr, "serve on a new pseudo-terminal"},
    {Opt::Echo, "echo", nullptr, "echo every frame, as a single-head cable does"},
    {Opt::BlankBand, "blank-band", nullptr, "a radio whose band limits were never programmed"},
};

const QString Program = QStringLiteral("kestra-cli");
const QString HelpSynopsis = QStringLiteral("-h, --help");
// The exit-status paragraph that ends a command's help unless the command's row gives its own.
const char *const ExitStatus =
    "Exit status: 0 done, 1 the transfer failed or was cancelled (Ctrl-C),\n"
    "2 bad usage or a file that cannot be read or written.\n";
// The program-wide help lists every meaning of exit status 1, since diff, import-csv and
// export-csv give it meanings of their own.
const char *const ProgramExitStatus =
    "Exit status: 0 done, 1 the transfer failed or was cancelled (Ctrl-C),\n"
    "for diff the two differ, for import-csv and export-csv some channels were left out,\n"
    "2 bad usage or a file that cannot be read or written.\n";

const OptionRow *optionRowOf(unsigned bit)
{
    // A linear search by bit; a bit no row has gives nullptr, which Invocation::isSet treats as
    // not given.
    const auto found = std::find_if(std::begin(optionRows), std::end(optionRows),
                                    [bit](const OptionRow &row) { return row.bit == bit; });
    return found == std::end(optionRows) ? nullptr : found;
}

QString dashed(const OptionRow &row)
{
    const QString name = QLatin1String(row.name);
    // One-letter names take one dash and longer names two: "o" becomes -o, "port" becomes --port.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString synopsis(const OptionRow &row)
{
    // "--port DEVICE" for an option that takes a value, "--dry-run" for a switch.
    return row.valueName ? dashed(row) + ' ' + QLatin1String(row.valueName) : dashed(row);
}

QStringList argumentNames(const Command &command)
{
    // The command's space-separated argument names: "A B" gives A and B.
    return QString::fromLatin1(command.arguments).split(' ', Qt::SkipEmptyParts);
}

// "kestra-cli read --port DEVICE -o FILE.t06 [options]", "kestra-cli diff A B [options]"
QString usageLine(const Command &command)
{
    QString line = Program + ' ' + QLatin1String(command.name);
    for (const OptionRow &row : optionRows) {
        // Only required options are spelled out in the usage line; optional ones are covered by
        // "[options]" and the Options list.
        if (command.required & row.bit)
            line += ' ' + synopsis(row);
    }
    for (const QString &name : argumentNames(command))
        line += ' ' + name;
    return line + QStringLiteral(" [options]");
}

// Two columns, the second aligned.
QString columns(const std::vector<std::pair<QString, QString>> &rows)
{
    // width is the longest left cell, and each left cell is padded to width + 2; with "-o
    // FILE.t06" (11) and "--port DEVICE" (13), both are padded to 15, so both descriptions start
    // in the same column.
    int width = 0;
    for (const auto &row : rows)
        width = std::max(width, int(row.first.size()));
    QString text;
    for (const auto &[left, right] : rows)
        text += QStringLiteral("  ") + left.leftJustified(width + 2) + right + '\n';
    return text;
}

QString commandHelp(const Command &command)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const OptionRow &row : optionRows) {
        // Required and optional options alike, in table order, with -h/--help added last.
        if ((command.required | command.optional) & row.bit)
            rows.emplace_back(synopsis(row), QLatin1String(row.description));
    }
    rows.emplace_back(HelpSynopsis, QStringLiteral("show this help"));
    QString description = QLatin1String(command.description);
    // The table's description is written to follow a command name; as a help paragraph its first
    // letter is raised and a full stop is added.
    description[0] = description[0].toUpper();
    return QStringLiteral("Usage: %1\n%2.\n\nOptions:\n%3\n%4")
        .arg(usageLine(command), description, columns(rows), QLatin1String(command.exitStatus ? command.exitStatus : ExitStatus));
}

QString programHelp(const Command *commands, std::size_t count)
{
    std::vector<std::pair<QString, QString>> rows;
    for (std::size_t i = 0; i < count; ++i)
        rows.emplace_back(QLatin1String(commands[i].name), QLatin1String(commands[i].description));
    // The program-level parser knows only --help and --version; every other option belongs to a
    // command.
    const QString options = columns({{HelpSynopsis, QStringLiteral("show this help, or after a command its options")},
                                     {QStringLiteral("--version"), QStringLiteral("show the program's version")}});
    return QStringLiteral("Usage: %1 COMMAND [options]\nReads and writes the ORT-Kestra radio and its channel files.\n\n"
                          "Commands:\n%2\nOptions:\n%3\n%4")
        .arg(Program, columns(rows), options, QLatin1String(ProgramExitStatus));
}

int runCommand(const Command &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    const unsigned accepted = command.required | command.optional;
    for (const OptionRow &row : optionRows) {
        if (!(accepted & row.bit))
            continue;
        const QString name = QLatin1String(row.name);
        // Only the options the command accepts are registered, so any other one is an
        // unknown-option error from the parser; an option with a valueName takes a value.
        parser.addOption(row.valueName ? QCommandLineOption(name, QString(), QLatin1String(row.valueName))
                                        : QCommandLineOption(name));
    }
    // call keeps a reference to parser, which lives until the command's function returns.
    const Invocation call(command.name, accepted, parser);
    const QString seeHelp = QStringLiteral("\n(see '%1 %2 --help')").arg(Program, QLatin1String(command.name));

    // The command's name stands where the parser expects the program's.
    if (!parser.parse(arguments.mid(1)))
        return call.fail(ExitUsage, parser.errorText() + seeHelp);
    if (parser.isSet(help)) {
        QTextStream(stdout) << commandHelp(command);
        return ExitSuccess;
    }
    const QStringList names = argumentNames(command);
    const QStringList given = parser.positionalArguments();
    // With argument names A B, "diff x" reports "B is required" and "diff x y z" reports
    // "unexpected argument 'z'".
    if (given.size() > names.size())
        return call.fail(ExitUsage, QStringLiteral("unexpected argument '%1'").arg(given.at(names.size())) + seeHelp);
    if (given.size() < names.size())
        return call.fail(ExitUsage, QStringLiteral("%1 is required").arg(names.at(given.size())) + seeHelp);
    // Waivers are gathered from all given options before any required option is checked, so a
    // waiving option counts wherever it stands on the line.
    unsigned waived = 0;
    for (const OptionRow &row : optionRows)
        waived |= call.isSet(row.bit) ? row.waives : 0;
    for (const OptionRow &row : optionRows) {
        if ((command.required & ~waived & row.bit) && !call.isSet(row.bit))
            return call.fail(ExitUsage, dashed(row) + QStringLiteral(" is required") + seeHelp);
        // Every value an option was given is checked, so an empty one among several is refused
        // too.
        if (row.valueName && call.values(row.bit).contains(QString()))
            return call.fail(ExitUsage, dashed(row) + QStringLiteral(" needs a value") + seeHelp);
    }
    // Reached only once every check has passed; the command's return value is the exit code.
    return command.run(call);
}

} // namespace

Invocation::Invocation(const char *command, unsigned accepted, const QCommandLineParser &parser)
    : m_command(command)
    , m_accepted(accepted)
    , m_parser(parser)
{
}

bool Invocation::isSet(unsigned option) const
{
    const OptionRow *row = optionRowOf(option);
    // The accepted check keeps rows that share a name apart: a command taking CsvInput on -i never
    // reports Input as set.
    return row && (m_accepted & option) && m_parser.isSet(QLatin1String(row->name));
}

QString Invocation::value(unsigned option) const
{
    // isSet also guarantees optionRowOf found a row before it is dereferenced.
    return isSet(option) ? m_parser.value(QLatin1String(optionRowOf(option)->name)) : QString();
}

QStringList Invocation::values(unsigned option) const
{
    return isSet(option) ? m_parser.values(QLatin1String(optionRowOf(option)->name)) : QStringList();
}

int Invocation::fail(ExitCode code, const QString &message) const
{
    // Returns code so that callers can end with return call.fail(...).
    QTextStream(stderr) << Program << ' ' << m_command << ": " << message << '\n';
    return code;
}

void Invocation::warn(const QString &message) const
{
    QTextStream(stderr) << Program << ' ' << m_command << ": warning: " << message << '\n';
}

int runCommandLine(const QStringList &arguments, const Command *commands, std::size_t count)
{
    const Command *end = commands + count;
    if (arguments.size() > 1) {
        // Only the second argument is matched against the command names; an option before the
        // command, as in "kestra-cli --help read", falls through to the program-level parser
        // below.
        const Command *named = std::find_if(commands, end, [&](const Command &c) { return arguments.at(1) == QLatin1String(c.name); });
        if (named != end)
            return runCommand(*named, arguments);
    }

    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString seeHelp = QStringLiteral("\n(see '%1 --help')\n").arg(Program);
    // An unknown option with no command before it ends here.
    if (!parser.parse(arguments)) {
        err << Program << ": " << parser.errorText() << seeHelp;
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        out << programHelp(commands, count);
        return ExitSuccess;
    }
    if (parser.isSet(version)) {
        out << Program << ' ' << QCoreApplication::applicationVersion() << '\n';
        return ExitSuccess;
    }
    // A positional argument that matched no command above is an unknown command.
    if (!parser.positionalArguments().isEmpty()) {
        err << Program << ": unknown command '" << parser.positionalArguments().first() << "'" << seeHelp;
        return ExitUsage;
    }
    // With neither a command nor an option, the help goes to stderr and the exit is a usage error,
    // unlike an explicit --help.
    err << programHelp(commands, count);
    return ExitUsage;
}
