#include "app/Skins.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace {

struct Skin {
    QRgb window;
    QRgb button;
    QRgb base;
    QRgb alternateBase;
    QRgb text;
    QRgb highlight;
    QRgb disabledText;
};

constexpr Skin skins[SkinCount] = {
    // window    button      base        alternate   text        highlight   disabled
    {0xffd6e4f5, 0xffb9d0ee, 0xffffffff, 0xffeaf1fb, 0xff0f2748, 0xff2a68c4, 0xff8497b0}, // blue
    {0xffc4c8cd, 0xffaeb3ba, 0xffeef0f2, 0xffdfe2e6, 0xff1c1f23, 0xff56616e, 0xff868b92}, // steel
    {0xffe9dbc6, 0xffd2b892, 0xfffbf5ec, 0xfff2e6d4, 0xff3a2414, 0xff7a4727, 0xffa08a74}, // coffee
};

} // namespace

void applySkin(int skin)
{
    if (skin < 1 || skin > SkinCount)
        return;
    const Skin &s = skins[skin - 1];
    QPalette p;
    p.setColor(QPalette::Window, s.window);
    p.setColor(QPalette::Button, s.button);
    p.setColor(QPalette::Base, s.base);
    p.setColor(QPalette::AlternateBase, s.alternateBase);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        p.setColor(role, s.text);
    p.setColor(QPalette::ToolTipBase, s.base);
    p.setColor(QPalette::Highlight, s.highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, s.disabledText);
    p.setColor(QPalette::Light, QColor(s.button).lighter(135));
    p.setColor(QPalette::Midlight, QColor(s.button).lighter(115));
    p.setColor(QPalette::Mid, QColor(s.button).darker(130));
    p.setColor(QPalette::Dark, QColor(s.button).darker(160));
    p.setColor(QPalette::Shadow, QColor(s.button).darker(250));
    QApplication::setPalette(p);
}
