#pragma once

#include <QString>
#include <initializer_list>

class LanguagePack;
class QLabel;
class QObject;
class QWidget;

// One control and the number of the pack text that becomes its caption.
struct PackCaption {
    QObject *target; // a label, button, check box, group box, action or menu
    int number;
};

// Sets each caption to its pack text; a number the pack lacks gives an empty caption.
void applyPackCaptions(const LanguagePack &pack, std::initializer_list<PackCaption> captions);
void setCaption(QObject *target, const QString &text);
// The label that names `control` (its buddy), among the control's siblings.
QLabel *labelFor(const QWidget *control);
// A menu caption as a title or tool-button text: "关于(&A)" -> "关于", "E&xit" -> "Exit".
QString withoutMnemonic(const QString &caption);
