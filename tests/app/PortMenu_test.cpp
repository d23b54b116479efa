#include "app/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The port menu's entries after COM1-COM4 and the separator.
QStringList devicesOffered(const QMenu *menu)
{
    QStringList out;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions.mid(5))
        out << action->text();
    return out;
}

} // namespace

class PortMenuTest : public QObject {
    Q_OBJECT
private slots:
    void followsThePortsPresentEachTimeItOpens();
};

void PortMenuTest::followsThePortsPresentEachTimeItOpens()
{
    QTemporaryDir dir;
    MainWindow window(dir.filePath(QStringLiteral("myini.ini")));
    std::vector<PortDescription> present;
    window.setPortEnumerator([&present] { return present; });
    QMenu *menu = window.actions().portMenu;

    emit menu->aboutToShow();
    QCOMPARE(devicesOffered(menu), QStringList{QStringLiteral("Virtual radio")});

    // A cable plugged in after the start; COM1 is offered as COM1 only.
    present = {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"), QStringLiteral("0403:6001"), {}},
               {QStringLiteral("/dev/ttyS0"), QStringLiteral("ttyS0"), {}, {}, {}},
               {QStringLiteral("/dev/ttyACM0"), {}, {}, {}, {}}};
    emit menu->aboutToShow();
    QCOMPARE(devicesOffered(menu), (QStringList{"/dev/ttyACM0", "/dev/ttyUSB0\tFT232R USB UART (FTDI)", "Virtual radio"}));
    menu->actions().at(6)->trigger();
    QCOMPARE(window.portName(), QStringLiteral("/dev/ttyUSB0"));

    // Pulled out again: the choice stays in the menu, without a description.
    present.clear();
    emit menu->aboutToShow();
    QCOMPARE(devicesOffered(menu), (QStringList{"/dev/ttyUSB0", "Virtual radio"}));
    QVERIFY(menu->actions().at(5)->isChecked());
}

QTEST_MAIN(PortMenuTest)
#include "PortMenu_test.moc"
