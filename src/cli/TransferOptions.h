#pragma once

#include "link/LinkEngine.h"

#include <QString>
#include <QStringList>
#include <optional>

// The options of `read` and `write`.
struct TransferOptions {
    QString port;          // device path, COM1..COM4 or "virtual"
    QString channelFile;   // -o for read, -i for write
    QString imageFile;     // read: --image, the raw memory as a backup
    QString language;      // chinese, english, taiwan; empty: the built-in words
    QString settingsFile;  // empty: the one beside the executable
    QString password;      // write: --password
    std::optional<int> commMode;
    Pacing pacing = Pacing::Fast;
    int extraWaitMs = 0;   // --extra-wait: for adapters slow to pass replies on
};

enum class TransferDirection { Read, Write };

// Parses the arguments after the command's name; false with `error` set for
// anything unknown, missing or malformed.
bool parseTransferOptions(TransferDirection direction, const QStringList &args, TransferOptions &options, QString &error);
