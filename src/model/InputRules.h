#pragma once

#include <QChar>
#include <QString>
#include <optional>

// What the settings edits and the DTMF call list let the user type.
enum class CharSet {
    Digits, // the password
    Alias,  // channel aliases and the power-on message
    Dtmf,   // DTMF codes: 0-9, A-D, * and #
};

// The radio's password is six digits.
constexpr int PasswordLength = 6;

namespace InputRules {

// The character a typed key puts into an edit of this set (a-d become A-D in
// DTMF codes, letters become capitals in aliases), or nothing when the key is
// refused. Control keys such as Backspace and Enter are not characters here.
std::optional<QChar> acceptKey(CharSet set, QChar typed);

// A whole text (pasted, or typed and then validated) character by character;
// nothing when any character is refused.
std::optional<QString> acceptText(CharSet set, const QString &text);

// The password as kept when the user leaves its edit: exactly six characters,
// or else the radio's factory password, the one New sets.
QString passwordOnLeave(const QString &text);

// Exactly PasswordLength decimal digits.
bool isPassword(const QString &text);

} // namespace InputRules
