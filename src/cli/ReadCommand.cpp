#include "cli/Commands.h"
#include "cli/PortRun.h"
#include "cli/StartupConfig.h"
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

bool directoryExists(const QString &path)
{
    return QFileInfo(path).absoluteDir().exists();
}

} // namespace

// kestra-cli read --port DEVICE -o FILE.t06 [--image FILE.img] ...
int readCommand(const QStringList &args)
{
    QTextStream err(stderr);
    TransferOptions options;
    QString error;
    if (!parseTransferOptions(TransferDirection::Read, args, options, error)) {
        err << "kestra-cli read: " << error << "\n";
        return ExitUsage;
    }
    // Find out before a long read that its result could not be kept.
    for (const QString &path : {options.channelFile, options.imageFile}) {
        if (!path.isEmpty() && !directoryExists(path)) {
            err << "kestra-cli read: " << path << ": no such directory\n";
            return ExitUsage;
        }
    }
    RadioConfig config;
    if (!loadStartupConfig(config, options, error)) {
        err << "kestra-cli read: " << error << "\n";
        return ExitUsage;
    }

    MemoryImage image;
    const RunResult result = runOnPort(options, config.commMode(), [&image](LinkEngine &engine) { readProcedure(engine, image); });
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
        err << "kestra-cli read: " << applied.error << "\n";
        return ExitTransferFailed;
    }
    if (const Error saved = ChannelFile::save(config, options.channelFile); saved.failed()) {
        err << "kestra-cli read: " << saved.text() << "\n";
        return ExitUsage;
    }
    return ExitSuccess;
}
