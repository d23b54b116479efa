#include "ui/ToneList.h"

#include <QAbstractItemView>
#include <QProxyStyle>

#include <algorithm>

namespace {

class DropDownBelowStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

ToneList::ToneList(QWidget *parent)
    : QComboBox(parent)
{
    auto *style = new DropDownBelowStyle;
    style->setParent(this);
    setStyle(style);
    setMaxVisibleItems(VisibleEntries);
}

// Left to itself, the first drop-down measures its rows before they take their
// final height and shows one entry fewer.
void ToneList::showPopup()
{
    QAbstractItemView *entries = view();
    const int rows = std::min(count(), maxVisibleItems());
    if (rows > 0)
        entries->setMinimumHeight(rows * entries->sizeHintForRow(0) + 2 * entries->frameWidth());
    QComboBox::showPopup();
}
