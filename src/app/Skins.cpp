#include "app/Skins.h"

#include <QApplication>
#include <QColor>

#include <algorithm>

namespace {

// Each look is one family of hues: the window and buttons, a paper-white base
// with a stripe of the same hue a shade darker, dark text of that hue, and a
// deep red for the ">>" column that reads on both base and stripe.
struct Skin {
    QRgb window;
    QRgb button;
    QRgb base;
    QRgb stripe; // every third channel row
    QRgb text;
    QRgb highlight;
    QRgb disabledText;
    QRgb accent;
};

constexpr Skin skins[SkinCount] = {
    // window    button      base        stripe      text        highlight   disabled    accent
    {0xffd6e4f5, 0xffb9d0ee, 0xffffffff, 0xffe6eefa, 0xff0f2748, 0xff2a68c4, 0xff5a6b82, 0xffb0102a}, // blue
    {0xffc4c8cd, 0xffaeb3ba, 0xffeef0f2, 0xffdde1e6, 0xff1c1f23, 0xff4a5561, 0xff575c63, 0xff9c0f1f}, // steel
    {0xffe9dbc6, 0xffd2b892, 0xfffbf5ec, 0xfff1e4cf, 0xff3a2414, 0xff7a4727, 0xff6e5844, 0xff9a1f0f}, // coffee
};

} // namespace

QPalette skinPalette(int skin)
{
    const Skin &s = skins[std::clamp(skin, 1, SkinCount) - 1];
    QPalette p;
    p.setColor(QPalette::Window, s.window);
    p.setColor(QPalette::Button, s.button);
    p.setColor(QPalette::Base, s.base);
    p.setColor(QPalette::AlternateBase, s.stripe);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        p.setColor(role, s.text);
    p.setColor(QPalette::ToolTipBase, s.base);
    p.setColor(QPalette::Highlight, s.highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, s.accent);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, s.disabledText);
    p.setColor(QPalette::Light, QColor(s.button).lighter(135));
    p.setColor(QPalette::Midlight, QColor(s.button).lighter(115));
    p.setColor(QPalette::Mid, QColor(s.button).darker(130));
    p.setColor(QPalette::Dark, QColor(s.button).darker(160));
    p.setColor(QPalette::Shadow, QColor(s.button).darker(250));
    return p;
}

void applySkin(int skin)
{
    if (skin < 1 || skin > SkinCount)
        return;
    QApplication::setPalette(skinPalette(skin));
}
