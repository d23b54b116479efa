#pragma once

#include "model/Error.h"

#include <QByteArray>
#include <QString>

// The file that --trace names. The first append replaces what it held; every
// later one, of the same command, adds to it. Written in one go per run, so
// that tracing costs a transfer nothing while it runs.
class TraceFile {
public:
    explicit TraceFile(QString path) : m_path(std::move(path)) {}

    Error append(const QByteArray &text);

private:
    QString m_path;
    bool m_started = false;
};
