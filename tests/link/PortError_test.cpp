/*
 * Checks how serial-port failures turn into Error values. portError maps a port path, a
 * QSerialPort error, the system's text and a permitted flag to an ErrorCode and a message. A
 * pseudo-terminal test shows that a second open of a held port reports PortInUse until the first
 * holder closes it.
 */
#include "link/PortError.h"
#include "link/PtyRadio.h"
#include "link/SerialTransport.h"
#include "link/VirtualRadio.h"

#include <QtTest>

// Both types are registered so the table can hold them as columns.
Q_DECLARE_METATYPE(QSerialPort::SerialPortError)
Q_DECLARE_METATYPE(ErrorCode)

class PortErrorTest : public QObject {
    Q_OBJECT
private slots:
    void messages_data();
    void messages();
    void portHeldElsewhereIsInUse();
};

void PortErrorTest::messages_data()
{
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<QString>("systemText");
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QString>("text");
    const QString locking = QStringLiteral("Permission error while locking the device");
    // The same PermissionError yields PortInUse or PortUnavailable depending on the system text
    // and the permitted flag. The message either replaces the system text or passes it through
    // after the path.
    QTest::newRow("locked by another program") << QSerialPort::PermissionError << locking << true << ErrorCode::PortInUse
                                               << QStringLiteral("/dev/ttyUSB0: in use by another program");
    QTest::newRow("no rights to the device") << QSerialPort::PermissionError << QStringLiteral("Permission denied") << false
                                             << ErrorCode::PortUnavailable << QStringLiteral("/dev/ttyUSB0: Permission denied");
    QTest::newRow("no such device") << QSerialPort::DeviceNotFoundError << QStringLiteral("No such file or directory") << false
                                    << ErrorCode::PortUnavailable << QStringLiteral("/dev/ttyUSB0: No such file or directory");
    // A ResourceError becomes PortLost with a message of its own, and any other error kind falls
    // back to PortUnavailable with the system text.
    QTest::newRow("pulled out") << QSerialPort::ResourceError << QStringLiteral("Input/output error") << true << ErrorCode::PortLost
                                << QStringLiteral("/dev/ttyUSB0: the port went away during the transfer (cable unplugged?)");
    QTest::newRow("anything else") << QSerialPort::OpenError << QStringLiteral("Device is already open") << true
                                   << ErrorCode::PortUnavailable << QStringLiteral("/dev/ttyUSB0: Device is already open");
}

void PortErrorTest::messages()
{
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(QString, systemText);
    QFETCH(bool, permitted);
    QFETCH(ErrorCode, code);
    QFETCH(QString, text);
    const Error e = portError(QStringLiteral("/dev/ttyUSB0"), error, systemText, permitted);
    QCOMPARE(e.code, code);
    QCOMPARE(e.text(), text);
}

void PortErrorTest::portHeldElsewhereIsInUse()
{
    VirtualRadio radio;
    PtyRadio pty(radio);
    QString reason;
    // The reason is filled in only on failure and is shown in the test output.
    QVERIFY2(pty.open(&reason), qPrintable(reason));
    SerialTransport first(pty.devicePath());
    QVERIFY(first.open());
    SerialTransport second(pty.devicePath());
    // While the first transport holds the pty, the second open fails; once the first is closed,
    // the same second object opens.
    QVERIFY(!second.open());
    QCOMPARE(second.error().code, ErrorCode::PortInUse);
    first.close();
    QVERIFY(second.open());
}

QTEST_GUILESS_MAIN(PortErrorTest)
#include "PortError_test.moc"
