#pragma once

#include "CodecResult.h"

#include <QByteArray>
#include <QString>

// Channel aliases and the power-on message: six characters of the radio's
// own character code, padded with the space code 0F; six bytes FF are an empty text.

constexpr int TextFieldLength = 6;

// StrToHEX
// Each character that has a code (others are skipped), padded with spaces to
// six bytes; refused when more than six characters have a code.
CodecResult<QByteArray> encodeText(const QString &text);
// HexToStr
// Decodes the first six bytes; codes without a character are dropped and the
// padding spaces are kept (callers trim). Fails on fewer than six bytes.
CodecResult<QString> decodeText(const QByteArray &field);
