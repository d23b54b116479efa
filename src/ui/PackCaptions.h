#pragma once

#include "model/SettingsFields.h"

#include <QString>
#include <initializer_list>
#include <vector>

struct PackTexts;
class QLabel;
class QObject;
class QWidget;

// One control and the number of the pack text that becomes its caption.
struct PackCaption {
    QObject *target; // a label, button, check box, group box, action or menu
    int number;
};

// Sets each caption to its pack text; a number the pack lacks gives an empty caption.
void applyPackCaptions(const PackTexts &pack, std::initializer_list<PackCaption> captions);
void setCaption(QObject *target, const QString &text);
// The label that names `control` (its buddy), among the control's siblings.
QLabel *labelFor(const QWidget *control);
// A menu caption as a title or tool-button text: "关于(&A)" -> "关于", "E&xit" -> "Exit".
QString withoutMnemonic(const QString &caption);
// A dialog is titled as the command that opened it: "保存(&S)" -> "保存", "Save &As..." -> "Save As".
QString commandTitle(const QString &caption);

// The controls of a page whose captions a language pack replaces, each
// captioned once, where it is made. A text of the first packs that a pack
// lacks leaves the caption empty; one of ours (numbered after them) keeps its
// built-in text, so that a pack of an older version leaves no command blank.
class CaptionList {
public:
    // Gives `target` its built-in caption and remembers its pack text, if any.
    template <typename T> T *add(T *target, const Caption &caption)
    {
        setCaption(target, caption.builtIn);
        if (caption.packText)
            m_captions.push_back({target, caption});
        return target;
    }
    void apply(const PackTexts &pack) const;

private:
    struct Entry {
        QObject *target;
        Caption caption;
    };
    std::vector<Entry> m_captions;
};
