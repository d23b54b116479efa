/*
 * Checks port enumeration and port naming. listPorts takes a function that supplies the system's
 * port descriptions, probes each port to give it a state, sorts the ports by name and appends the
 * built-in virtual radio last. portCaption builds the label shown for a port. The name helpers
 * decide which names are virtual, which are blank virtual ports and which name the same port.
 */
#include "link/PortList.h"
#include "link/PortName.h"
#include "link/PtyRadio.h"
#include "link/SerialTransport.h"
#include "link/VirtualRadio.h"

#include <QtTest>

Q_DECLARE_METATYPE(ErrorCode)

class PortListTest : public QObject {
    Q_OBJECT
private slots:
    void noPortsListOnlyTheVirtualRadio();
    void portsByNameWithTheirState();
    void captions_data();
    void captions();
    void virtualPortNames_data();
    void virtualPortNames();
};

void PortListTest::noPortsListOnlyTheVirtualRadio()
{
    // With no system ports the virtual radio is still listed, and its state reports no error.
    const std::vector<ListedPort> listed = listPorts([] { return std::vector<PortDescription>(); });
    QCOMPARE(listed.size(), size_t(1));
    QCOMPARE(listed[0].port.name, QStringLiteral("virtual"));
    QCOMPARE(listed[0].port.description, QStringLiteral("built-in virtual radio"));
    QVERIFY(listed[0].state.ok());
}

void PortListTest::portsByNameWithTheirState()
{
    VirtualRadio radio;
    PtyRadio free(radio), held(radio);
    QVERIFY(free.open() && held.open());
    SerialTransport holder(held.devicePath());
    QVERIFY(holder.open());
    // The list holds one path that does not exist, one free pty with every descriptive field
    // filled in, and one pty that another transport already holds open.
    const std::vector<PortDescription> present{
        {QStringLiteral("/dev/zz-kestra-none"), QStringLiteral("gone"), {}, {}, {}},
        {free.devicePath(), QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"), QStringLiteral("0403:6001"), QStringLiteral("A10K")},
        {held.devicePath(), {}, {}, {}, {}},
    };
    const std::vector<ListedPort> listed = listPorts([&present] { return present; });
    QCOMPARE(listed.size(), size_t(4));
    QStringList names;
    for (const ListedPort &port : listed)
        names << port.port.name;
    QStringList expected{free.devicePath(), held.devicePath(), QStringLiteral("/dev/zz-kestra-none")};
    std::sort(expected.begin(), expected.end());
    // The real ports come sorted by name, and the virtual radio follows them whatever its name
    // would sort to.
    QCOMPARE(names, expected << QStringLiteral("virtual"));

    const auto stateOf = [&listed](const QString &name) {
        // The lookup dereferences the found entry, so every name asked for must be in the list.
        return std::find_if(listed.begin(), listed.end(), [&name](const ListedPort &p) { return p.port.name == name; })->state.code;
    };
    QCOMPARE(stateOf(free.devicePath()), ErrorCode::None);
    QCOMPARE(stateOf(held.devicePath()), ErrorCode::PortInUse);
    QCOMPARE(stateOf(QStringLiteral("/dev/zz-kestra-none")), ErrorCode::PortUnavailable);
    // Looking does not take the port away from the program that holds it.
    QVERIFY(holder.isOpen());
    // The free port can still be probed successfully after the listing.
    QVERIFY(probePort(free.devicePath()).ok());
}

void PortListTest::captions_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("caption");
    // The manufacturer follows in parentheses unless the description already contains it. Either
    // one alone is used as it is, and with neither the caption is empty.
    QTest::newRow("both") << "FT232R USB UART" << "FTDI" << "FT232R USB UART (FTDI)";
    QTest::newRow("maker named in the description") << "Prolific USB-Serial" << "Prolific" << "Prolific USB-Serial";
    QTest::newRow("description only") << "ttyS0" << "" << "ttyS0";
    QTest::newRow("manufacturer only") << "" << "FTDI" << "FTDI";
    QTest::newRow("nothing") << "" << "" << "";
}

void PortListTest::captions()
{
    QFETCH(QString, description);
    QFETCH(QString, manufacturer);
    QFETCH(QString, caption);
    QCOMPARE(portCaption({QStringLiteral("/dev/ttyUSB0"), description, manufacturer, {}, {}}), caption);
}

void PortListTest::virtualPortNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isVirtual");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("sameAs"); // a name for the same port
    QTest::addColumn<QString>("otherThan"); // a name for another port
    // Virtual names match without regard to case, a tag after the colon makes a separate port, and
    // the blank tag also marks a port with blank band memory.
    QTest::newRow("virtual") << "virtual" << true << false << "VIRTUAL" << "virtual:2";
    QTest::newRow("a second one") << "virtual:2" << true << false << "Virtual:2" << "virtual:3";
    QTest::newRow("blank band memory") << "virtual:blank" << true << true << "virtual:BLANK" << "virtual:blank2";
    // An empty tag, or a tag that looks like a path, does not make a name virtual.
    QTest::newRow("no tag") << "virtual:" << false << false << "virtual:" << "virtual";
    QTest::newRow("not a tag") << "virtual:/dev/x" << false << false << "virtual:/dev/x" << "virtual";
    QTest::newRow("a device") << "/dev/ttyUSB0" << false << false << "/dev/ttyUSB0" << "/dev/ttyUSB1";
#ifndef Q_OS_WIN
    // Outside Windows, a COM name and its /dev/ttyS device are the same port, with COM1 matching
    // /dev/ttyS0.
    QTest::newRow("COM1 is its device") << "COM1" << false << false << "/dev/ttyS0" << "COM2";
#endif
}

void PortListTest::virtualPortNames()
{
    QFETCH(QString, name);
    QFETCH(bool, isVirtual);
    QFETCH(bool, blank);
    QFETCH(QString, sameAs);
    QFETCH(QString, otherThan);
    QCOMPARE(isVirtualPort(name), isVirtual);
    QCOMPARE(isBlankVirtualPort(name), blank);
    QVERIFY(samePort(name, sameAs));
    QVERIFY(!samePort(name, otherThan));
}

QTEST_GUILESS_MAIN(PortListTest)
#include "PortList_test.moc"
