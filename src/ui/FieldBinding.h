#pragma once

#include "model/SettingsFields.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class RadioConfig;

// Binds a settings control to its field of RadioConfig: the control takes the
// field's entries, bounds or length, shows the field's value and enabled state,
// follows every change the model signals (rules, New, file, radio, language)
// and hands every change of its own to the model's setter. The control's object
// name becomes the field's channel-file key. Each returns the control it was given.
QComboBox *bindList(QComboBox *box, RadioConfig &config, ListId id);
QCheckBox *bindSwitch(QCheckBox *box, RadioConfig &config, SwitchId id);
QSpinBox *bindNumber(QSpinBox *box, RadioConfig &config, NumberId id);
QLineEdit *bindText(QLineEdit *edit, RadioConfig &config, TextId id);

// Replaces a list's entries; the list is never narrower than its longest
// entry (Qt's own minimum keeps to the entries a list first had).
void setListEntries(QComboBox *box, const QStringList &entries);
