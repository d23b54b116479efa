/*
 * Checks the main window's layout. It starts at 798x596 or more and can grow, and growing gives
 * the channel grid more rows and width. Its geometry is in the settings file once the window is
 * destroyed, and a new window restores it. At the smallest size, in each of three languages, no
 * visible list, label or button on any page or sub-page is narrower than its content. init gives
 * each test a fresh temporary directory, so no settings file carries over.
 */
#include "app/MainWindow.h"
#include "WindowHelpers.h"
#include "ui/ChannelTablePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The channel rows the grid shows whole.
int visibleRows(const QTableView *grid) { return grid->viewport()->height() / grid->rowHeight(0); }

// The width a list needs to show its longest entry uncut, as the style measures
// it: the ink of the text, not the pen's advance past the last glyph, which
// some fonts make a pixel wider without drawing anything there.
int widthForLongestEntry(const QComboBox *box)
{
    // Keeps the widest item text: items 90 and 120 pixels wide give 120.
    int text = 0;
    for (int i = 0; i < box->count(); ++i)
        text = std::max(text, box->fontMetrics().boundingRect(box->itemText(i)).width());
    // The style adds the box's frame, arrow and margins to that text size; initFrom hands it the
    // box's own state and font.
    QStyleOptionComboBox option;
    option.initFrom(box);
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, box->fontMetrics().height()), box).width();
}

// What the user sees cut short on the current page: lists narrower than their
// longest entry, captions narrower than their text.
QStringList clippedControls(const QWidget *page)
{
    QStringList clipped;
    for (const QComboBox *box : page->findChildren<QComboBox *>()) {
        // Only visible controls count, so controls on the other sub-pages of the same page are not
        // judged in this pass.
        if (box->isVisible() && box->width() < widthForLongestEntry(box))
            clipped << QStringLiteral("list %1 (%2 < %3)").arg(box->objectName()).arg(box->width()).arg(widthForLongestEntry(box));
    }
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->isVisible() && label->width() < label->sizeHint().width())
            clipped << QStringLiteral("label \"%1\"").arg(label->text());
    }
    // QAbstractButton covers push buttons and check boxes alike.
    for (const QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->width() < button->sizeHint().width())
            clipped << QStringLiteral("button \"%1\"").arg(button->text());
    }
    return clipped;
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void growsAndTheTableShowsMoreRows();
    void sizeAndPlaceAreRemembered();
    void textsFitAtTheSmallestSize_data();
    void textsFitAtTheSmallestSize();

private:
    // Recreated by init before each test, so each test starts with no myini.ini.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void WindowLayoutTest::init() { m_dir = std::make_unique<QTemporaryDir>(); }

void WindowLayoutTest::growsAndTheTableShowsMoreRows()
{
    MainWindow window(m_dir->filePath(QStringLiteral("myini.ini")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At its smallest, unless a machine's fonts need more room for the texts.
    const QSize start = window.size();
    // expandedTo keeps the larger value in each dimension: a minimum of 820x590 gives 820x596.
    QCOMPARE(start, QSize(798, 596).expandedTo(window.minimumSize()));
    QVERIFY(window.minimumWidth() >= 798 && window.minimumHeight() >= 596);
    QVERIFY(window.maximumSize().width() > 1200 && window.maximumSize().height() > 900);
    const QTableView *grid = pageOf<ChannelTablePage>(window)->grid();
    const int rows = visibleRows(grid);
    const int gridWidth = grid->width();

    window.resize(1200, 900);
    // QTRY_COMPARE waits, since the window system may apply the resize later.
    QTRY_COMPARE(window.size(), QSize(1200, 900));
    // Extra height divided by row height, less one row of slack: from 596 high with 30-pixel rows,
    // (900-596)/30 = 10, so at least 9 more rows.
    QVERIFY2(visibleRows(grid) >= rows + (900 - start.height()) / grid->rowHeight(0) - 1,
             qPrintable(QStringLiteral("%1 -> %2").arg(rows).arg(visibleRows(grid))));
    // The grid must take nearly all the extra width, within 20 pixels: from 798 wide, at least 382
    // pixels more.
    QVERIFY(grid->width() >= gridWidth + 1200 - start.width() - 20);
}

void WindowLayoutTest::sizeAndPlaceAreRemembered()
{
    const QString path = m_dir->filePath(QStringLiteral("myini.ini"));
    {
        MainWindow window(path);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(QRect(40, 50, 1000, 700));
        QTRY_COMPARE(window.size(), QSize(1000, 700));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\n[window]\ngeometry="));

    MainWindow again(path);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.geometry(), QRect(40, 50, 1000, 700));
}

void WindowLayoutTest::textsFitAtTheSmallestSize_data()
{
    QTest::addColumn<QString>("language");
    for (const char *name : {"chinese", "english", "taiwan"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void WindowLayoutTest::textsFitAtTheSmallestSize()
{
    QFETCH(QString, language);
    // All three packs go into the temporary directory, which becomes the executable directory
    // below, so loadLanguage can find any of them.
    for (const char *pack : {"chinese", "english", "taiwan"})
        QFile::copy(QStringLiteral(KESTRA_SOURCE_DIR "/packs/%1.lng").arg(QLatin1String(pack)),
                    m_dir->filePath(QStringLiteral("%1.lng").arg(QLatin1String(pack))));
    MainWindow window(m_dir->filePath(QStringLiteral("myini.ini")));
    window.setExecutableDir(m_dir->path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.loadLanguage(language);
    // A request for 0x0 is held at the minimum size, the tightest case for fitting text.
    window.resize(0, 0);
    QTRY_COMPARE(window.size(), window.minimumSize());

    QTabWidget *pages = pageControl(window);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QList<QTabWidget *> subPages = pages->currentWidget()->findChildren<QTabWidget *>();
        // A page holding a tab widget is checked once for each tab of the first one found, so a
        // page with three tabs gets 3 passes; any other page gets one pass.
        const int subPageCount = subPages.isEmpty() ? 1 : subPages.first()->count();
        for (int sub = 0; sub < subPageCount; ++sub) {
            if (!subPages.isEmpty())
                subPages.first()->setCurrentIndex(sub);
            // Lets pending layout work run, so widths reflect the sub-page just shown.
            QCoreApplication::sendPostedEvents();
            const QStringList clipped = clippedControls(pages->currentWidget());
            // A failure names the page and sub-page, e.g. "page 1.2: list foo (80 < 95)".
            QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("page %1.%2: %3").arg(page).arg(sub).arg(clipped.join(", "))));
        }
    }
}

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayout_test.moc"
