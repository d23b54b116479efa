/*
 * Checks each skin's palette against the web accessibility contrast formulas, and checks that the
 * channel table really paints its rows in that palette's colours. readableContrast runs once per
 * skin and text/background pairing; each run also checks that the stripe colour stays close to the
 * base. The painting test applies every skin in turn to one shown page and samples pixels from the
 * grabbed grid.
 */
#include "app/Skins.h"
#include "model/ChannelEditor.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"

#include <QApplication>
#include <QTableView>
#include <QtTest>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const QColor &c)
{
    // Linearises one sRGB channel in 0..1. Values up to 0.03928 are divided by 12.92; larger ones
    // are offset and raised to 2.4, e.g. 0.5 gives (0.555/1.055)^2.4 ≈ 0.214.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance goes over the darker, each plus 0.05, so the ratio runs from 1 for
    // equal colours to 21 for white on black: 1.05 / 0.05.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pairing {
    const char *name;
    QPalette::ColorGroup group;
    QPalette::ColorRole text;
    QPalette::ColorRole background;
    // The ratio the pair must reach or exceed.
    double minimum;
};

// Text must reach 4.5:1; greyed-out text is meant to recede, but stays legible at 3:1.
constexpr Pairing pairings[] = {
    {"text on base", QPalette::Active, QPalette::Text, QPalette::Base, 4.5},
    {"text on stripe", QPalette::Active, QPalette::Text, QPalette::AlternateBase, 4.5},
    {"text on window", QPalette::Active, QPalette::WindowText, QPalette::Window, 4.5},
    {"text on button", QPalette::Active, QPalette::ButtonText, QPalette::Button, 4.5},
    {"selected text", QPalette::Active, QPalette::HighlightedText, QPalette::Highlight, 4.5},
    {">> on base", QPalette::Active, QPalette::Link, QPalette::Base, 4.5},
    {">> on stripe", QPalette::Active, QPalette::Link, QPalette::AlternateBase, 4.5},
    {"tool tip", QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase, 4.5},
    {"disabled on base", QPalette::Disabled, QPalette::Text, QPalette::Base, 3.0},
    {"disabled on window", QPalette::Disabled, QPalette::WindowText, QPalette::Window, 3.0},
    {"disabled on button", QPalette::Disabled, QPalette::ButtonText, QPalette::Button, 3.0},
};

} // namespace

class SkinsTest : public QObject {
    Q_OBJECT
private slots:
    void readableContrast_data();
    void readableContrast();
    void channelRowsAreStripedInTheLooksColours();
};

void SkinsTest::readableContrast_data()
{
    QTest::addColumn<int>("skin");
    QTest::addColumn<int>("pairing");
    // Rows are named after skin and pairing so a failure shows which colours fell short. Only the
    // index into pairings is passed on.
    for (int skin = 1; skin <= SkinCount; ++skin) {
        for (int i = 0; i < int(std::size(pairings)); ++i)
            QTest::addRow("skin %d, %s", skin, pairings[i].name) << skin << i;
    }
}

void SkinsTest::readableContrast()
{
    QFETCH(int, skin);
    QFETCH(int, pairing);
    const Pairing &p = pairings[pairing];
    const QPalette palette = skinPalette(skin);
    const double ratio = contrast(palette.color(p.group, p.text), palette.color(p.group, p.background));
    // On failure the message is the ratio reached to two decimals, e.g. "3.87:1".
    QVERIFY2(ratio >= p.minimum, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
    // The stripe is seen as a stripe of the same paper, not as another colour.
    const double stripe = contrast(palette.color(QPalette::Base), palette.color(QPalette::AlternateBase));
    // Between 1.05 and 1.3 the stripe stays visible yet close to the base. It depends only on the
    // skin but is checked in every row.
    QVERIFY2(stripe > 1.05 && stripe < 1.3, qPrintable(QString::number(stripe)));
}

void SkinsTest::channelRowsAreStripedInTheLooksColours()
{
    RadioConfig config;
    ChannelEditor editor(config);
    ChannelTablePage page(config, editor);
    page.resize(800, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (int skin = 1; skin <= SkinCount; ++skin) {
        applySkin(skin);
        QCoreApplication::sendPostedEvents(); // the widgets learn of the new palette by event
        const QPalette palette = skinPalette(skin);
        QTableView *grid = page.grid();
        const QImage image = grid->viewport()->grab().toImage();
        const auto colourAt = [&](int row, int column) {
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            // Samples two pixels in from the cell's top-left corner, so inside the cell. It is
            // scaled by the device pixel ratio because the grabbed image is in device pixels while
            // visualRect is in logical ones.
            return QColor(image.pixel((cell.topLeft() + QPoint(2, 2)) * image.devicePixelRatio()));
        };
        // Row 0 must be painted in AlternateBase, row 1 in Base, and row 1's label column in the
        // Button colour.
        QCOMPARE(colourAt(0, RxFreqColumn), palette.color(QPalette::AlternateBase));
        QCOMPARE(colourAt(1, RxFreqColumn), palette.color(QPalette::Base));
        QCOMPARE(colourAt(1, LabelColumn), palette.color(QPalette::Button));
    }
}

QTEST_MAIN(SkinsTest)
#include "Skins_test.moc"
