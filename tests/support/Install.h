#pragma once

#include "TestFiles.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// The installer's log that makes English the first language.
inline const QByteArray EnglishInstallerLog("[Language]\r\nmsg1=Installation Logs\r\n");
inline const QStringList AllPacks{"chinese", "english", "taiwan"};

// An executable's directory with the language packs named and, unless
// empty, the installer's log.
struct Install {
    QTemporaryDir dir;

    explicit Install(const QStringList &packs, const QByteArray &log = {})
    {
        for (const QString &pack : packs)
            QFile::copy(QStringLiteral(KESTRA_SOURCE_DIR "/packs/") + pack + ".lng", dir.filePath(pack + ".lng"));
        if (!log.isEmpty())
            write("UNWISE.INI", log);
    }
    void write(const QString &name, const QByteArray &data) { writeFile(dir.filePath(name), data); }
};
