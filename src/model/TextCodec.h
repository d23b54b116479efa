#pragma once

#include "CodecResult.h"

#include <QString>
#include <QStringView>

// Channel aliases and the power-on message: six characters of the radio's
// own character code, padded with the space code 0F; six bytes FF are an empty text.

// Decodes the first six bytes; codes without a character are dropped and the
// padding spaces are kept (callers trim). Fails on fewer than 12 digits or a non-hex digit.
CodecResult<QString> HexToStr(QStringView digits);
// Encodes each character that has a code (others are skipped) and pads with
// spaces to 12 digits; longer texts give more than 12 digits.
QString StrToHEX(const QString &text);
// The 6-byte text field: StrToHEX, refused when more than six characters have a code.
CodecResult<QString> textField(const QString &text);
