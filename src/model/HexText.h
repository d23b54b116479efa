#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

// Radio memory and frames as text, for the link's frames, traces and
// messages: two upper-case hexadecimal digits per byte, most significant
// digit first, bytes in memory order.

QString toHexText(const QByteArray &bytes);
// Empty optional for an odd number of digits or a character that is not a hex digit.
std::optional<QByteArray> fromHexText(QStringView hexText);
// The value of one hex digit character, or -1.
int hexDigitValue(QChar c);
// True when every character is an ASCII decimal digit.
bool isDecimalText(QStringView digits);
// One upper-case hex digit for 0..15.
QChar hexDigit(int value);
// value as at least `width` upper-case hex digits ("%.2X" style for width 2).
QString hexNumber(quint32 value, int width);
