#pragma once

#include "model/Error.h"

#include <QByteArray>
#include <QString>

class QStringConverter;

// GBK, the Simplified Chinese code page in which channel files and the
// settings file hold their text: ASCII as single bytes, each Chinese character
// as a lead byte 81-FE and a trail byte 40-7E or 80-FE.

// The text of GBK bytes. Fails (FileFormat) at the first byte that is no part
// of a GBK character, naming its place from 1.
[[nodiscard]] Error decodeGbk(QByteArrayView bytes, QString *text);

// The GBK bytes of text. Fails (FileWrite) at the first character that GBK
// cannot store, naming it.
[[nodiscard]] Error encodeGbk(QStringView text, QByteArray *bytes);

// Fails with `code`, naming the code page, when this build of Qt cannot
// convert it: Qt has GBK only when it is built with ICU.
[[nodiscard]] Error requireCodePage(const QStringConverter &converter, const char *name, ErrorCode code);
