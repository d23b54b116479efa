/*
 * Runs a program as a child process with an optional data folder and standard input, returning its
 * exit code and both output streams decoded from UTF-8.
 */
#include "CliRun.h"

#include <QProcess>
#include <QProcessEnvironment>

const QString CliProgram = QStringLiteral(KESTRA_BIN_DIR "/kestra-cli");

CliOutcome runCli(const QStringList &args, const QString &dataHome, const QString &program, const QByteArray &input)
{
    QProcess process;
    // Only when a data home is given is the environment replaced, and then only XDG_DATA_HOME is
    // redirected while the rest of the system environment is kept.
    if (!dataHome.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        process.setProcessEnvironment(environment);
    }
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    // On a timeout the default outcome is returned, with exit code -1 and empty texts; an abnormal
    // exit also maps to -1.
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()), QString::fromUtf8(process.readAllStandardOutput())};
}
