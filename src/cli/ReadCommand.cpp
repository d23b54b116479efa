#include "cli/Commands.h"
#include "cli/OutputPath.h"
#include "cli/PortRun.h"
#include "cli/TransferOptions.h"
#include "file/ChannelFile.h"
#include "file/SafeSave.h"
#include "link/ReadProcedure.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

bool sameFile(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

// kestra-cli read --port DEVICE -o FILE.t06 [--image FILE.img] ...
int readCommand(const Invocation &call)
{
    TransferOptions options;
    if (const Error error = readTransferOptions(call, options); error.failed())
        return call.fail(ExitUsage, error.text());
    // Find out before a long read that its result could not be kept.
    for (const QString &path : {options.channelFile, options.imageFile}) {
        if (path.isEmpty())
            continue;
        if (const Error error = checkOutputPath(path); error.failed())
            return call.fail(ExitUsage, error.text());
    }
    if (!options.imageFile.isEmpty() && sameFile(options.imageFile, options.channelFile))
        return call.fail(ExitUsage, QStringLiteral("-o and --image name the same file: %1").arg(options.channelFile));
    RadioConfig config;
    QString warning;
    if (const Error error = loadStartupConfig(config, options, warning); error.failed())
        return call.fail(ExitUsage, error.text());
    if (!warning.isEmpty())
        call.warn(warning);

    MemoryImage image;
    const RunResult result = runOnPort(options, config.commMode(), [&image](LinkEngine &engine) { readProcedure(engine, image); });
    QTextStream err(stderr);
    QString error;
    if (!result.ok()) {
        err << "kestra-cli read: " << result.describe() << "\n";
        return ExitTransferFailed;
    }
    if (!options.imageFile.isEmpty()) {
        if (const Error saved = saveFile(options.imageFile, image.bytes()); saved.failed()) {
            err << "kestra-cli read: " << saved.text() << "\n";
            return ExitUsage;
        }
    }
    const CodecStatus applied = applyImage(image, config);
    if (!applied) {
        err << "kestra-cli read: " << applied.error.text() << "\n";
        return ExitTransferFailed;
    }
    if (const Error saved = ChannelFile::save(config, options.channelFile); saved.failed()) {
        err << "kestra-cli read: " << saved.text() << "\n";
        return ExitUsage;
    }
    return ExitSuccess;
}
