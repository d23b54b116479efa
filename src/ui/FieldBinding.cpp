/*
 * Connects settings controls to RadioConfig in both directions. Each bind function names the
 * control after the field, shows the model's current value, and listens to the model's change
 * signal for that kind of field, re-showing only when the signalled id is its own. It also
 * forwards the control's own changes to the model's setter. The show helpers write model state
 * into the controls under a signal blocker.
 */
#include "ui/FieldBinding.h"

#include "model/RadioConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

// The model is the receiver context of every forwarding connection, so a control
// that outlives the model (window teardown) forwards nothing. Showing model state
// blocks the control's signals, so nothing is echoed back to the model.

namespace {

void showList(QComboBox *box, const ListField &field)
{
    const QSignalBlocker block(box);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    // Rebuilding only when the entries differ keeps an unchanged list from being cleared and
    // re-measured on every change.
    if (shown != field.entries)
        setListEntries(box, field.entries);
    box->setCurrentIndex(field.position);
    box->setEnabled(field.enabled);
}

void showSwitch(QCheckBox *box, const SwitchField &field)
{
    const QSignalBlocker block(box);
    box->setChecked(field.on);
    box->setEnabled(field.enabled);
}

void showNumber(QSpinBox *box, int value)
{
    const QSignalBlocker block(box);
    box->setValue(value);
}

void showText(QLineEdit *edit, const TextField &field)
{
    const QSignalBlocker block(edit);
    // Equal text is not set again, so the caret and any selection stay where they are while the
    // user types.
    if (edit->text() != field.text)
        edit->setText(field.text);
    edit->setEnabled(field.enabled);
}

} // namespace

void setListEntries(QComboBox *box, const QStringList &entries)
{
    box->clear();
    box->addItems(entries);
    // AdjustToContents, with the current size hint as minimum, sizes the list to its widest entry,
    // for example after a language change brings longer entries.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMinimumWidth(box->sizeHint().width());
}

QComboBox *bindList(QComboBox *box, RadioConfig &config, ListId id)
{
    box->setObjectName(listSpec(id).key);
    showList(box, config.list(id));
    QObject::connect(&config, &RadioConfig::listChanged, box, [box, &config, id](ListId changed) {
        if (changed == id)
            showList(box, config.list(id));
    });
    QObject::connect(box, &QComboBox::currentIndexChanged, &config, [box, &config, id](int index) {
        config.setList(id, index);
        showList(box, config.list(id)); // the model may refuse or force the position
    });
    return box;
}

QCheckBox *bindSwitch(QCheckBox *box, RadioConfig &config, SwitchId id)
{
    box->setObjectName(switchSpec(id).key);
    showSwitch(box, config.switchField(id));
    QObject::connect(&config, &RadioConfig::switchChanged, box, [box, &config, id](SwitchId changed) {
        if (changed == id)
            showSwitch(box, config.switchField(id));
    });
    // Unlike lists and numbers, the switch is not re-shown after its setter; it follows the model
    // only through switchChanged.
    QObject::connect(box, &QCheckBox::toggled, &config, [&config, id](bool on) { config.setSwitch(id, on); });
    return box;
}

QSpinBox *bindNumber(QSpinBox *box, RadioConfig &config, NumberId id)
{
    const SettingsField &field = numberSpec(id);
    box->setObjectName(field.key);
    box->setRange(field.minimum, field.maximum);
    box->setSingleStep(field.increment);
    // A half-typed number ("1" on the way to "150") is not a value yet.
    box->setKeyboardTracking(false);
    showNumber(box, config.number(id));
    QObject::connect(&config, &RadioConfig::numberChanged, box, [box, &config, id](NumberId changed) {
        if (changed == id)
            showNumber(box, config.number(id));
    });
    QObject::connect(box, &QSpinBox::valueChanged, &config, [box, &config, id](int value) {
        config.setNumber(id, value);
        // This shows the value the model kept, which may differ from the one entered.
        showNumber(box, config.number(id));
    });
    return box;
}

QLineEdit *bindText(QLineEdit *edit, RadioConfig &config, TextId id)
{
    const SettingsField &field = textSpec(id);
    edit->setObjectName(field.key);
    edit->setMaxLength(field.maxLength);
    showText(edit, config.textField(id));
    QObject::connect(&config, &RadioConfig::textChanged, edit, [edit, &config, id](TextId changed) {
        if (changed == id)
            showText(edit, config.textField(id));
    });
    // Every text change goes to the model, one keystroke at a time.
    QObject::connect(edit, &QLineEdit::textChanged, &config, [&config, id](const QString &text) { config.setText(id, text); });
    return edit;
}
