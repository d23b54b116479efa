#pragma once

#include "model/ChannelEditor.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

// Whether a frequency edit swallows a key press: a paste, or a typed
// character the frequency rules refuse. Navigation, Tab and editing keys pass.
inline bool refusesFrequencyKey(const QLineEdit *edit, const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste))
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() && !ChannelEditor::acceptsFrequencyKey(edit->text(), text.at(0));
}
