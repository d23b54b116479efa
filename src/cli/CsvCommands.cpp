/*
 * Implements import-csv and export-csv. Both first build a configuration as the window would start
 * it, from the transfer options and the startup settings, then open a channel file or image over
 * it if one is named. Import previews the CSV against that configuration, prints the preview's
 * notes and counts, applies the channels and saves a channel file; export writes the
 * configuration's channels to a CSV file. Each returns ExitSomeSkipped when any row or channel was
 * left out, although its output was still written.
 */
#include "cli/Commands.h"
#include "cli/OutputPath.h"
#include "cli/PlainText.h"
#include "cli/TransferOptions.h"
#include "file/ChannelFile.h"
#include "file/ConfigFile.h"
#include "file/CsvFile.h"
#include "model/RadioConfig.h"

#include <QTextStream>

namespace {

// The configuration the channels go into or come from: as the window starts,
// then the file given, if any.
Error startFrom(const Invocation &call, const QString &file, RadioConfig &config)
{
    // Only the language and settings options among these matter for the startup configuration.
    TransferOptions options;
    if (const Error error = readTransferOptions(call, options); error.failed())
        return error;
    QString warning;
    if (const Error error = loadStartupConfig(config, options, warning); error.failed())
        return error;
    if (!warning.isEmpty())
        call.warn(warning);
    // An empty name keeps the startup configuration as it is, which is what an absent --base or -i
    // gives.
    return file.isEmpty() ? Error() : openConfigFile(config, file);
}

} // namespace

// kestra-cli import-csv -i IN.csv -o OUT.t06 [--base FILE] [--start N] ...
int importCsvCommand(const Invocation &call)
{
    int start = 1;
    if (call.isSet(Opt::Start)) {
        bool ok = false;
        start = call.value(Opt::Start).toInt(&ok);
        // --start must parse as an integer from 1 to ChannelCount; "0", "x" or a number past the
        // last channel is a usage error.
        if (!ok || start < 1 || start > ChannelCount)
            return call.fail(ExitUsage, QStringLiteral("--start takes a channel from 1 to %1, not %2")
                                            .arg(ChannelCount)
                                            .arg(quoted(call.value(Opt::Start))));
    }
    const QString output = call.value(Opt::ChannelOutput);
    // The output path is checked before anything is read, so a bad -o fails without doing any
    // other work.
    if (const Error error = checkOutputPath(output); error.failed())
        return call.fail(ExitUsage, error.text());
    RadioConfig config;
    if (const Error error = startFrom(call, call.value(Opt::Base), config); error.failed())
        return call.fail(ExitUsage, error.text());

    ChannelCsvPreview preview;
    // start goes into the CSV options, shifting where the rows land, as the --start help line
    // describes.
    if (const Error error = previewCsvFile(call.value(Opt::CsvInput), channelCsvOptions(config, start), &preview);
        error.failed())
        return call.fail(ExitUsage, error.text());
    QTextStream out(stdout);
    for (const CsvRowNote &note : std::as_const(preview.notes))
        out << note.text() << '\n';
    out << QStringLiteral("%1 imported, %2 skipped.").arg(counted(preview.channels.size(), "channel"),
                                                          counted(preview.skippedRows(), "row"))
        << '\n';
    // The notes and counts reach stdout before applying and saving, so they are out before any
    // failure message on stderr.
    out.flush();

    if (const Error error = applyChannelCsv(preview, config); error.failed())
        return call.fail(ExitUsage, error.text());
    if (const Error error = ChannelFile::save(config, output); error.failed())
        return call.fail(ExitUsage, error.text());
    // The channel file has been saved even when rows were skipped; only the exit code tells the
    // caller.
    return preview.allImported() ? ExitSuccess : ExitSomeSkipped;
}

// kestra-cli export-csv -i FILE -o OUT.csv ...
int exportCsvCommand(const Invocation &call)
{
    const QString output = call.value(Opt::CsvOutput);
    if (const Error error = checkOutputPath(output); error.failed())
        return call.fail(ExitUsage, error.text());
    RadioConfig config;
    if (const Error error = startFrom(call, call.value(Opt::ConfigInput), config); error.failed())
        return call.fail(ExitUsage, error.text());

    ChannelCsvExport written;
    if (const Error error = exportCsvFile(config, output, &written); error.failed())
        return call.fail(ExitUsage, error.text());
    // Each channel left out gets its own warning on stderr, and the summary line on stdout counts
    // them.
    for (const Error &left : std::as_const(written.skipped))
        call.warn(QStringLiteral("left out: ") + left.text());
    QTextStream(stdout) << QStringLiteral("%1 exported, %2 left out.")
                               .arg(counted(written.channelCount, "channel"), counted(written.skipped.size(), "channel"))
                        << '\n';
    return written.skipped.isEmpty() ? ExitSuccess : ExitSomeSkipped;
}
