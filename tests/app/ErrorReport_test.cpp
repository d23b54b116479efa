/*
 * Checks the error-reporting functions against the English language pack read from the source
 * tree. failureCause turns an Error, facts about the serial device and an optional block address
 * into a one-line cause. errorReport builds the message shown to the user from a line chosen by
 * the error's kind. errorDetails lists the error's code, place and detail. Each data-driven row
 * pairs inputs with the exact expected text, so any change in pack wording or in how a case is
 * chosen fails a named row. The last test ties the texts built into MessageTexts to the Chinese
 * pack, so the two cannot drift apart.
 */
#include "app/ErrorReport.h"
#include "file/LanguagePack.h"
#include "link/RunResult.h"

#include <QtTest>

// DeviceFacts is used as a QTest data column, and addColumn and QFETCH accept only types known to
// the meta-type system.
Q_DECLARE_METATYPE(DeviceFacts)

namespace {

// The packs are read from the source tree, so these tests follow whatever wording the packs in the
// repository hold.
const QString PackDir = QStringLiteral(KESTRA_SOURCE_DIR "/packs");

// A pack that fails to load gives a default MessageTexts, which holds the built-in Chinese texts,
// so every English expectation then fails instead of the test stopping. Two texts have their own
// fields and are copied by name; the whole numbered table goes into pack.
MessageTexts textsOf(const QString &language)
{
    LanguagePack pack;
    if (pack.load(PackDir, language).failed())
        return {};
    MessageTexts texts;
    texts.PortErrorText = pack.text(PackText::PortErrorText);
    texts.TransferErrorText = pack.text(PackText::TransferErrorText);
    texts.pack = pack.texts();
    return texts;
}

// An empty group stands for a group the system could not name; the row "no permission, group
// unknown" expects the cause to fall back to dialout.
DeviceFacts device(bool present, bool permitted, const QString &group = {})
{
    return {present, permitted, group};
}

} // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    void cause_data();
    void cause();
    void message_data();
    void message();
    void detailsHoldTheWholeError();
    void builtInTextsAreTheChinesePacks();
};

void ErrorReportTest::cause_data()
{
    QTest::addColumn<Error>("error");
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("cause");
    const QString usb = QStringLiteral("/dev/ttyUSB0");
    const Error unavailable(ErrorCode::PortUnavailable, usb, QStringLiteral("Permission denied"));

    // The device is absent, so the cause reads "not found" even though the system reported
    // "Permission denied": the device facts take precedence over the system's words.
    QTest::newRow("not found") << unavailable << device(false, false) << -1 << "/dev/ttyUSB0: not found";
#ifndef Q_OS_WIN
    // On systems other than Windows, a COM name is shown beside the device path it maps to, here
    // COM2 beside /dev/ttyS1.
    QTest::newRow("COM port named with its device")
        << Error(ErrorCode::PortUnavailable, QStringLiteral("COM2"), QStringLiteral("No such file or directory"))
        << device(false, false) << -1 << "COM2 (/dev/ttyS1): not found";
#endif
    // The device is present but not permitted, so the cause names the group taken from the facts.
    QTest::newRow("no permission") << unavailable << device(true, false, QStringLiteral("uucp")) << -1
                                   << "/dev/ttyUSB0: permission denied: join the group uucp";
    QTest::newRow("no permission, group unknown")
        << unavailable << device(true, false) << -1 << "/dev/ttyUSB0: permission denied: join the group dialout";
    QTest::newRow("in use") << Error(ErrorCode::PortInUse, usb, QStringLiteral("in use by another program"))
                            << device(true, true) << -1 << "/dev/ttyUSB0: in use by another program";
    // The device is present and permitted, so no rule applies and the system's own message is
    // passed through after the port name.
    QTest::newRow("anything else in the system's words")
        << Error(ErrorCode::PortUnavailable, usb, QStringLiteral("Device is already open")) << device(true, true) << -1
        << "/dev/ttyUSB0: Device is already open";
    QTest::newRow("pulled out") << Error(ErrorCode::PortLost, usb, QStringLiteral("went away")) << device(false, false)
                                << -1 << "/dev/ttyUSB0: the port went away (cable unplugged?)";
    QTest::newRow("no answer") << linkError(ErrorCode::NoIdentification) << DeviceFacts() << -1
                               << "no answer from the radio";
    QTest::newRow("not acknowledged") << linkError(ErrorCode::NotAcknowledged) << DeviceFacts() << -1
                                      << "the radio did not enter programming mode";
    // The address column is -1 in every other row. Here 0x0310 is written as four hex digits,
    // "block 0310".
    QTest::newRow("busy for ever") << linkError(ErrorCode::TooManyRepeats, 0x0310) << DeviceFacts() << 0x0310
                                   << "no good reply at block 0310 after repeated tries";
    QTest::newRow("blank band memory") << linkError(ErrorCode::BlankBandMemory) << DeviceFacts() << -1
                                       << "the radio's band memory is blank; nothing was written";
    // A NotEncodable cause is the place alone; its detail, "not in the tone list", does not
    // appear.
    QTest::newRow("a value the radio cannot hold")
        << Error(ErrorCode::NotEncodable, QStringLiteral("Channel 012, RxTone"), QStringLiteral("not in the tone list"))
        << DeviceFacts() << -1 << "Channel 012, RxTone";
}

void ErrorReportTest::cause()
{
    QFETCH(Error, error);
    QFETCH(DeviceFacts, facts);
    QFETCH(int, address);
    QFETCH(QString, cause);
    // Every row uses the English pack, so a row's cause depends only on its error, facts and
    // address.
    QCOMPARE(failureCause(error, textsOf(QStringLiteral("english")), facts, address), cause);
}

void ErrorReportTest::message_data()
{
    QTest::addColumn<Error>("error");
    QTest::addColumn<QString>("message");
    const QString portLine = QStringLiteral("Cannot open the serial port. Check the COM port setting.");
    const QString transferLine =
        QStringLiteral("Communication with the radio failed. Check the radio, the cable and the communication mode.");

    // Port errors give the port line, then the cause on a second line.
    QTest::newRow("port") << Error(ErrorCode::PortInUse, QStringLiteral("/dev/ttyUSB0"), QString())
                          << portLine + "\n/dev/ttyUSB0: in use by another program";
    // Link errors give only the transfer line; the block address is left out of the message and
    // kept in errorDetails instead.
    QTest::newRow("the link") << linkError(ErrorCode::BlockFailed, 0x07E0) << transferLine;
    // A port lost during a run counts as a transfer failure, not a port failure, so no cause line
    // is added.
    QTest::newRow("port gone during the run")
        << Error(ErrorCode::PortLost, QStringLiteral("/dev/ttyUSB0"), QString()) << transferLine;
    // File, pack and value errors give a heading followed by the place; the detail text is not
    // shown.
    QTest::newRow("unreadable file")
        << Error(ErrorCode::FileFormat, QStringLiteral("radio.t06, line 12"), QStringLiteral("expected 10 fields"))
        << "The file cannot be read:\nradio.t06, line 12";
    QTest::newRow("unsaved file") << Error(ErrorCode::FileWrite, QStringLiteral("/media/stick/radio.t06"),
                                           QStringLiteral("No space left on device"))
                                  << "The file cannot be saved; the old file is kept:\n/media/stick/radio.t06";
    QTest::newRow("broken pack") << Error(ErrorCode::PackInvalid, QStringLiteral("english.lng, line 2"),
                                          QStringLiteral("expected NUMBER=TEXT"))
                                 << "The language pack cannot be used:\nenglish.lng, line 2";
    QTest::newRow("value the radio cannot hold")
        << Error(ErrorCode::NotEncodable, QStringLiteral("Channel 012, RxTone"), QStringLiteral("not in the tone list"))
        << "This value cannot be written to the radio:\nChannel 012, RxTone";
}

void ErrorReportTest::message()
{
    QFETCH(Error, error);
    QFETCH(QString, message);
    QCOMPARE(errorReport(error, textsOf(QStringLiteral("english"))).message, message);
}

void ErrorReportTest::detailsHoldTheWholeError()
{
    // The place of a link error appears as "block 07E0". The detail line is the one expected for
    // BlockFailed when linkError is given only a code and an address.
    QCOMPARE(errorDetails(linkError(ErrorCode::BlockFailed, 0x07E0)),
             QStringLiteral("code: BlockFailed\nwhere: block 07E0\ndetail: unexpected reply from the radio"));
    // With an empty place, the where line is left out entirely.
    QCOMPARE(errorDetails(Error(ErrorCode::FileRead, QString(), QStringLiteral("No such file"))),
             QStringLiteral("code: FileRead\ndetail: No such file"));
    // Before any pack, the message has no empty first line.
    QCOMPARE(errorReport(Error(ErrorCode::PortInUse, QStringLiteral("/dev/ttyUSB0"), QString()), MessageTexts()).message,
             QStringLiteral("/dev/ttyUSB0: 已被其他程序占用"));
}

void ErrorReportTest::builtInTextsAreTheChinesePacks()
{
    const MessageTexts chinese = textsOf(QStringLiteral("chinese"));
    // A default-constructed MessageTexts holds the built-in texts used before any pack is loaded.
    const MessageTexts builtIn;
    // Compares every numbered text from ChannelsRead through DetailsButton with the Chinese pack,
    // one number at a time.
    for (int n = PackText::ChannelsRead; n <= PackText::DetailsButton; ++n)
        QCOMPARE(builtIn.text(n), chinese.pack.text(n));
    // WriteButtonText is a named field rather than a numbered entry, so it is compared on its own.
    QCOMPARE(builtIn.WriteButtonText, chinese.pack.text(PackText::WriteButton));
}

QTEST_MAIN(ErrorReportTest)
#include "ErrorReport_test.moc"
