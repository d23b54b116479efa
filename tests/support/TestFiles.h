#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// Makes the file hold exactly these bytes; a test fails when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);
