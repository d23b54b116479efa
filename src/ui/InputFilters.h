#pragma once

#include "model/InputRules.h"

class QLineEdit;

// Lets an edit hold only text of the character set: a refused key or paste
// changes nothing, accepted characters are mapped as typed (a-d to A-D, alias
// letters to capitals).
void restrictTo(QLineEdit *edit, CharSet set);

// Puts the caret back at the end of the text after every key, so that typing
// always appends (the power-on message edit).
void keepCaretAtEnd(QLineEdit *edit);

// Replaces the text by normalise(text) when the user moves to another control
// (not when the window merely loses activation or a menu opens).
void normaliseOnLeave(QLineEdit *edit, QString (*normalise)(const QString &));
