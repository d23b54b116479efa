#include "cli/Commands.h"
#include "cli/OutputPath.h"
#include "cli/PortRun.h"
#include "cli/TransferOptions.h"
#include "file/BackupStore.h"
#include "file/ChannelFile.h"
#include "file/ImageFile.h"
#include "link/ReadProcedure.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"

#include <QDir>
#include <QFileInfo>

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
    if (options.ports.size() > 1)
        return call.fail(ExitUsage, QStringLiteral("read takes one --port"));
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
    if (!result.ok())
        return call.fail(ExitTransferFailed, result.describe());
    const CodecStatus applied = applyImage(image, config);
    // The radio's content is kept even when it cannot be decoded: that is when it is needed most.
    if (const Error backup = BackupStore::forApplication().keep(ReadBackup, image, applied ? &config : nullptr); backup.failed())
        call.warn(QStringLiteral("no backup of this read was kept: ") + backup.text());
    const Error imageSaved = options.imageFile.isEmpty() ? Error() : writeImageFile(image, options.imageFile);
    if (!applied)
        return call.fail(ExitTransferFailed, applied.error.text());
    // A failed image save does not stop the channel file: the read is not lost twice.
    const Error saved = ChannelFile::save(config, options.channelFile);
    if (saved.ok() && imageSaved.ok())
        return ExitSuccess;
    for (const Error &error : {saved, imageSaved}) {
        if (error.failed())
            call.fail(ExitUsage, error.text());
    }
    return ExitUsage;
}
