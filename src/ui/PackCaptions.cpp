/*
 * Puts language-pack texts onto Qt controls and derives titles from menu captions. setCaption
 * picks the setter by the target's type, and both applyPackCaptions and CaptionList::apply go
 * through it.
 */
#include "ui/PackCaptions.h"

#include "model/PackText.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

void setCaption(QObject *target, const QString &text)
{
    // QMenu is tested before the QWidget fallback. Any other widget gets a window title, and an
    // object that is not a widget is left unchanged.
    if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(target))
        group->setTitle(text);
    else if (auto *menu = qobject_cast<QMenu *>(target))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setText(text);
    else if (auto *widget = qobject_cast<QWidget *>(target))
        widget->setWindowTitle(text);
}

void applyPackCaptions(const PackTexts &pack, std::initializer_list<PackCaption> captions)
{
    for (const PackCaption &c : captions) {
        if (c.target)
            setCaption(c.target, pack.text(c.number));
    }
}

void CaptionList::apply(const PackTexts &pack) const
{
    for (const Entry &c : m_captions) {
        const QString text = pack.text(c.caption.packText);
        setCaption(c.target, text.isEmpty() && c.caption.packText > PackText::Last ? c.caption.builtIn : text);
    }
}

QString withoutMnemonic(const QString &caption)
{
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^&]\\)"));
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    QString text = caption;
    text.remove(bracketed);
    // This runs after the bracketed form is removed, so "A&&B" becomes "A&B", keeping the doubled
    // ampersand as one.
    text.replace(marker, QStringLiteral("\\1"));
    return text;
}

QLabel *labelFor(const QWidget *control)
{
    if (!control->parentWidget())
        return nullptr;
    // Only direct children of the parent are searched, and the first label whose buddy is the
    // control wins.
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}

QString commandTitle(const QString &caption)
{
    QString title = withoutMnemonic(caption);
    // A trailing ellipsis of three dots is dropped; a single ellipsis character is kept.
    if (title.endsWith(QLatin1String("...")))
        title.chop(3);
    return title;
}
