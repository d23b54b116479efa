#pragma once

#include "model/Error.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Where the window keeps the trace of every transfer run while the user asks
// for it, one file a run, so that a cable that failed yesterday can still be
// looked into. Holds the newest KeptCount logs; files that are not logs are
// never touched.
class TransferLogFolder {
public:
    static constexpr int KeptCount = 50;

    explicit TransferLogFolder(const QString &folder);
    // "logs" in the user's data folder (XDG_DATA_HOME on Linux), beside the backups.
    static TransferLogFolder forApplication();

    const QString &folder() const { return m_folder; }

    // Keeps the trace as <yyyyMMdd-HHmmss-zzz>.log (another within the same
    // millisecond gets _2, _3...), then removes the oldest logs beyond
    // KeptCount. `path` gets the file kept.
    Error keep(const QByteArray &trace, QString *path, const QDateTime &when = QDateTime::currentDateTime()) const;

    // The logs, newest first.
    QStringList logs() const;

private:
    QString m_folder;
};
