#pragma once

#include "link/LinkEngine.h"
#include "model/Error.h"

#include <QString>
#include <QStringList>
#include <optional>

class Invocation;
class RadioConfig;

// The options of `read` and `write`.
struct TransferOptions {
    // Every --port (a device path, COM1..COM4 or "virtual"), in order, none
    // twice: write writes them all at once.
    QStringList ports;
    QString traceFile;     // --trace: empty for none
    bool repeat = false;   // write --repeat: round after round of radios
    QString channelFile;   // -o for read, -i for write
    QString imageFile;     // read: --image, the raw memory as a backup
    QString language;      // chinese, english, taiwan; empty: the first language, as the window starts
    QString settingsFile;  // empty: the one beside the executable
    QString password;      // write: --password
    std::optional<int> commMode;
    Pacing pacing = Pacing::Fast;
    int extraWaitMs = 0;   // --extra-wait: for adapters slow to pass replies on

    LinkOptions linkOptions(int commMode) const;
};

// Takes the options of read or write from the command line; an error names
// the option and what it takes.
Error readTransferOptions(const Invocation &call, TransferOptions &options);

// The configuration read and write start from: as the window starts (band
// lists and communication mode from the settings file, then the first
// language), with the options' choices on top. When the pack of the first
// language does not exist the built-in Simplified Chinese words are used and
// `warning` says so; a pack that exists but cannot be used is an error.
Error loadStartupConfig(RadioConfig &config, const TransferOptions &options, QString &warning);
