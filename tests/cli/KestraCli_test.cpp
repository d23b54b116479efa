/*
 * Runs the built command-line program as a child process and checks its exit code, its stdout and
 * stderr, and the files it leaves. It talks to built-in virtual ports, to simulator processes over
 * pseudo-terminals, to a radio served from within the test, and to bare pseudo-terminals (RawLine)
 * whose far end the test reads itself. initTestCase builds shared fixtures in m_dir and starts one
 * simulator whose device path many tests use; later data functions and tests open those files by
 * name. The global dataHome tells run where the program keeps its backups, and DataHome swaps it
 * for a single test. Channel files are edited by plain byte replacement through replaceInFile and
 * editedCopy.
 */
#include "../support/CliRun.h"
#include "../support/TestFiles.h"
#include "../support/ServedRadio.h"
#include "link/PtyRadio.h"
#include "link/VirtualRadio.h"
#include "model/MemoryMap.h"

#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The path of the program under test as the support header gives it; Install copies it elsewhere
// when a test needs language packs of its own beside it.
const QString &Program = CliProgram;
// Reply deadlines for a machine busy with other work; the virtual radio
// answers at once, so they cost nothing while all is well.
const QStringList SlowMachine{QStringLiteral("--extra-wait"), QStringLiteral("2000")};

using Outcome = CliOutcome;

// A pseudo-terminal whose far end the test reads itself.
struct RawLine {
    // Master side: the test reads from it what the program sends to path.
    int master = -1;
    // Slave side, held open by the test for the object's lifetime so the line does not hang up
    // while the program is not running on it; open puts it in raw mode.
    int slave = -1;
    QString path;

    // Closes only descriptors that were obtained; -1 marks one never opened, so a half-done open
    // leaves nothing behind.
    ~RawLine()
    {
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
    }
    // Opens a fresh pseudo-terminal and puts it in raw mode; false on any failed step, with
    // whatever was already opened left to the destructor.
    bool open()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // grantpt and unlockpt must both succeed before the slave can be opened; a null ptsname is
        // caught here before it can reach fromLocal8Bit or ::open.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || !ptsname(master))
            return false;
        path = QString::fromLocal8Bit(ptsname(master));
        // O_NOCTTY keeps opening the slave from making it the test process's controlling terminal.
        slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        termios mode{};
        if (slave < 0 || tcgetattr(slave, &mode) != 0)
            return false;
        // cfmakeraw turns off output processing such as newline translation, so the bytes the
        // program writes reach the master exactly as sent, which the end-command checks rely on.
        cfmakeraw(&mode);
        return tcsetattr(slave, TCSANOW, &mode) == 0;
    }
    // What the program has sent; waits up to waitMs for the first bytes.
    QByteArray take(int waitMs)
    {
        QByteArray bytes;
        pollfd fd{master, POLLIN, 0};
        // Only the first poll waits: once any bytes are in, the timeout drops to 0, so the loop
        // drains what is already buffered and returns instead of waiting again. take(30000) blocks
        // up to 30 s for the program's first bytes; take(0) returns at once with whatever is
        // queued. A read of 0 bytes or an error ends the loop with what was gathered so far.
        while (::poll(&fd, 1, bytes.isEmpty() ? waitMs : 0) > 0 && (fd.revents & POLLIN)) {
            char buffer[256];
            // Reads in 256-byte chunks; a longer burst simply takes several turns of the loop.
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            bytes.append(buffer, int(n));
        }
        return bytes;
    }
};

// The user's data folder of the programs the tests run, where reads keep their backups.
QString dataHome;

// Every run uses the current dataHome, so a DataHome in scope redirects its backups; input is
// handed on to runCli, and cloneStationRounds uses it to answer the program's prompts.
Outcome run(const QStringList &args, const QString &program = Program, const QByteArray &input = {})
{
    return runCli(args, dataHome, program, input);
}

// The lines of a channel file that start with one of `keys`.
QStringList fileLines(const QString &path, const QStringList &keys)
{
    QFile file(path);
    // A file that cannot be opened, as when a failed run wrote none, gives an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Channel files are GBK-encoded, as their Chinese setting names such as "3分钟" show; decoding
    // first lets those lines be compared as QStrings.
    QStringDecoder gbk("GBK");
    QStringList found;
    // Lines are split on CRLF, the channel files' line ending, and kept in file order; a key must
    // be followed by a space, so "TOT" does not pick up another key that merely starts with those
    // letters.
    for (const QString &line : QString(gbk(file.readAll())).split(QStringLiteral("\r\n"))) {
        for (const QString &key : keys)
            if (line.startsWith(key + ' '))
                found << line;
    }
    return found;
}

// Replaces every occurrence in place; false when the file cannot be opened or before is not in it,
// so an edit that no longer matches makes the calling QVERIFY fail instead of leaving the file
// silently unchanged.
bool replaceInFile(const QString &path, const QByteArray &before, const QByteArray &after)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray data = file.readAll();
    if (!data.contains(before))
        return false;
    data.replace(before, after);
    // The whole file is in data, so it is truncated and written back in full; true only when the
    // truncation succeeds and every byte is written.
    return file.resize(0) && file.write(data) == data.size();
}

// A copy of `from` at `to` (replacing what is there) with each `before` replaced by its `after`;
// empty when the copy fails or a `before` is not in it.
QString editedCopy(const QString &from, const QString &to, std::initializer_list<std::pair<QByteArray, QByteArray>> edits)
{
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier test or data
    // row is removed first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return {};
    // Edits apply in order to the file as earlier edits left it, so each before must still be
    // present after the edits ahead of it.
    for (const auto &[before, after] : edits)
        if (!replaceInFile(to, before, after))
            return {};
    return to;
}

// Runs the programs with their data folder at `path` until it goes out of scope.
struct DataHome {
    // Saved by its initializer, which runs before the constructor body overwrites dataHome, so the
    // destructor puts back the folder that was in use; nested guards, as in
    // backupFirstKeepsWhatIsReplaced, unwind in reverse order.
    QString before = dataHome;
    explicit DataHome(const QString &path) { dataHome = path; }
    ~DataHome() { dataHome = before; }
};

// A copy of the program in a directory of its own, whose language packs and
// installer's log each test chooses.
struct Install {
    // The directory and everything in it go away with the object.
    QTemporaryDir dir;
    // Declared after dir so that dir already exists when its filePath is taken here.
    QString program = dir.filePath(QStringLiteral("kestra-cli"));

    // Copies the built program into the directory; false when the directory could not be made or
    // the copy fails.
    bool open() { return dir.isValid() && QFile::copy(Program, program); }
    // Sets each run's surroundings from scratch: every pack file is removed and only those named
    // in packs are copied back from the build directory, and the log is removed and rewritten only
    // when log is not empty, so nothing carries over from the previous data row. A non-empty
    // brokenPack is written over chinese.lng after the copy, replacing the real pack.
    void set(const QStringList &packs, const QByteArray &log, const QByteArray &brokenPack = {})
    {
        for (const QString &name : {QStringLiteral("chinese"), QStringLiteral("english"), QStringLiteral("taiwan")}) {
            const QString pack = dir.filePath(name + QStringLiteral(".lng"));
            QFile::remove(pack);
            if (packs.contains(name))
                QFile::copy(QStringLiteral(KESTRA_BIN_DIR "/") + name + QStringLiteral(".lng"), pack);
        }
        QFile::remove(dir.filePath(QStringLiteral("UNWISE.INI")));
        if (!log.isEmpty())
            write(QStringLiteral("UNWISE.INI"), log);
        if (!brokenPack.isEmpty())
            write(QStringLiteral("chinese.lng"), brokenPack);
    }
    // A file that cannot be opened is skipped without a word.
    void write(const QString &name, const QByteArray &data)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(data);
    }
};

} // namespace

class KestraCliTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs these slots in the order declared here, initTestCase first and cleanupTestCase
    // last, each _data function just before its test; several tests depend on the files
    // initTestCase made and on the simulator holding what it held then, so tests that write to it
    // end by writing back what they read.
    void initTestCase();
    void cleanupTestCase();
    void readThenWriteThroughSimulator();
    void startsAsTheWindowDoes_data();
    void startsAsTheWindowDoes();
    void sideKeyKeepsItsPosition();
    void commandLine_data();
    void commandLine();
    void outputPathsAreCheckedFirst_data();
    void outputPathsAreCheckedFirst();
    void ctrlCCancels();
    void readKeepsABackup();
    void backupFailureIsAWarning();
    void backupImageWritesTheRadioBack();
    void diffCommand_data();
    void diffCommand();
    void dryRun_data();
    void dryRun();
    void traceOfARun();
    void manyRadiosAtOnce();
    void cloneStationRounds_data();
    void cloneStationRounds();
    void ctrlCCancelsEveryRadio();
    void listsThePorts();
    void verifiedWrite();
    void verifyFindsABlockNotStored();
    void backupFirstKeepsWhatIsReplaced();
    void everyRadioIsKeptAndVerified();

private:
    // Device path the simulator prints as its first line of output.
    QString m_device;
    // The simulator started in initTestCase, alive for the whole run.
    QProcess m_sim;
    // Scratch directory for the shared fixtures and for every test's output.
    QTemporaryDir m_dir;
    Install m_install;
    // none.ini is never created in m_dir, so each run given these arguments works without a
    // settings file.
    QStringList noSettings() const { return {QStringLiteral("--settings"), m_dir.filePath(QStringLiteral("none.ini"))}; }
};

void KestraCliTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Only the path is set; no folder is made for it here.
    dataHome = m_dir.filePath(QStringLiteral("data-home"));
    QVERIFY(m_install.open());
    // A channel file as read from the factory radio, and one that enables the password.
    const QString radio = m_dir.filePath(QStringLiteral("radio.t06"));
    const QString password = m_dir.filePath(QStringLiteral("password.t06"));
    // The read through the virtual port writes both radio.t06 and radio.img, the image and channel
    // file of one radio, which diffCommand compares and dryRun writes.
    const Outcome read = run(QStringList{"read", "--port", "virtual", "-o", radio, "--image", m_dir.filePath("radio.img")} + noSettings());
    QVERIFY2(read.exitCode == 0, qPrintable(read.errors));
    QVERIFY(QFile::copy(radio, password));
    // password.t06 differs from radio.t06 only where the password is enabled; the rows given
    // --password need it.
    QVERIFY(replaceInFile(password, "mima enabl 0", "mima enabl 1"));
    QFile shortImage(m_dir.filePath(QStringLiteral("short.img")));
    QVERIFY(shortImage.open(QIODevice::WriteOnly));
    // 100 bytes, far from the size a memory image must have, for the rows that reject an image of
    // the wrong size.
    shortImage.write(QByteArray(100, char(0xFF)));
    shortImage.close();
    // The simulator prints the path of its pseudo-terminal as its first line; it is given up to 30
    // s to do so.
    m_sim.start(Program, {QStringLiteral("sim"), QStringLiteral("--pty")});
    QVERIFY(m_sim.waitForStarted());
    QVERIFY(m_sim.waitForReadyRead(30000));
    m_device = QString::fromLocal8Bit(m_sim.readLine()).trimmed();
    // Checks the line really is a device path before tests use it as a port.
    QVERIFY(m_device.startsWith(QLatin1String("/dev/")));
}

void KestraCliTest::cleanupTestCase()
{
    // Killed, then reaped, so no simulator outlives the test run.
    m_sim.kill();
    m_sim.waitForFinished();
}

void KestraCliTest::readThenWriteThroughSimulator()
{
    // A read, a write of that same file, and a second read must give byte-for-byte the same
    // channel file: the round trip through the simulator neither loses nor changes anything.
    const QString first = m_dir.filePath(QStringLiteral("first.t06"));
    const QString image = m_dir.filePath(QStringLiteral("first.img"));
    const QString second = m_dir.filePath(QStringLiteral("second.t06"));
    // The same arguments noSettings gives.
    const QStringList settings{QStringLiteral("--settings"), m_dir.filePath(QStringLiteral("none.ini"))};

    Outcome read = run(QStringList{QStringLiteral("read"), QStringLiteral("--port"), m_device, QStringLiteral("-o"), first,
                                   QStringLiteral("--image"), image} + settings + SlowMachine);
    QVERIFY2(read.exitCode == 0, qPrintable(read.errors));
    QFile imageFile(image);
    QVERIFY(imageFile.open(QIODevice::ReadOnly));
    // The simulator starts from the same factory image the virtual radio has, so the first read's
    // image must match it exactly.
    QCOMPARE(imageFile.readAll(), VirtualRadio::factoryImage().bytes());

    const Outcome write = run(QStringList{QStringLiteral("write"), QStringLiteral("--port"), m_device, QStringLiteral("-i"), first}
                              + settings + SlowMachine);
    QVERIFY2(write.exitCode == 0, qPrintable(write.errors));

    read = run(QStringList{QStringLiteral("read"), QStringLiteral("--port"), m_device, QStringLiteral("-o"), second} + settings + SlowMachine);
    QVERIFY2(read.exitCode == 0, qPrintable(read.errors));
    QFile a(first), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), a.readAll());
}

// Without --language the program reads the installer's log beside it and
// loads that pack, as the window does; only without the pack file does it
// fall back to its built-in words.
void KestraCliTest::startsAsTheWindowDoes_data()
{
    QTest::addColumn<QStringList>("packs");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("brokenPack");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // on stderr; empty: nothing at all
    QTest::addColumn<QStringList>("lines");
    // Every pack the program knows; most rows install all three.
    const QStringList all{"chinese", "english", "taiwan"};
    const QByteArray english("[Language]\r\nmsg1=Installation Logs\r\n");
    // With no log, the Chinese pack is the one loaded.
    QTest::newRow("no log: chinese") << all << QByteArray() << QByteArray() << 0 << QString()
                                     << QStringList{"TOT 3 3分钟", "Key Assignment1 2 DTMF"};
    QTest::newRow("installation logs: english") << all << english << QByteArray() << 0 << QString()
                                                << QStringList{"TOT 3 3min", "Key Assignment1 2 DTMF"};
    // With only the Chinese pack beside the program, a log asking for English leaves it on its
    // built-in words: the run still succeeds, stderr names the missing english.lng, and the file
    // reads "3分钟" and "DTFM" where the English pack gives "3min" and "DTMF".
    QTest::newRow("no pack file: built-in words")
        << QStringList{"chinese"} << english << QByteArray() << 0 << "english.lng" << QStringList{"TOT 3 3分钟", "Key Assignment1 2 DTFM"};
    // A pack whose second line is not a pack entry stops the run with exit 2 before any file is
    // written, so no lines are expected; the message names the file and the line.
    QTest::newRow("broken pack") << all << QByteArray() << QByteArray("9=&File\nnot a pack\n") << 2 << "chinese.lng, line 2"
                                 << QStringList();
}

void KestraCliTest::startsAsTheWindowDoes()
{
    QFETCH(QStringList, packs);
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, brokenPack);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QStringList, lines);
    // Each row sets up the copy's packs and log afresh.
    m_install.set(packs, log, brokenPack);
    const QString out = m_dir.filePath(QStringLiteral("start.t06"));
    // Removed first so a row whose run fails finds no file from an earlier row; fileLines then
    // gives the empty list the broken-pack row expects.
    QFile::remove(out);
    // Run from the copy in m_install, not Program, so the packs and log beside it are the ones
    // this row chose.
    const Outcome read = run(QStringList{"read", "--port", "virtual", "-o", out} + noSettings(), m_install.program);
    QCOMPARE(read.exitCode, exitCode);
    if (message.isEmpty())
        QCOMPARE(read.errors, QString());
    else
        QVERIFY2(read.errors.contains(message), qPrintable(read.errors));
    // Only the time-out line and the first key line, in file order.
    QCOMPARE(fileLines(out, {"TOT", "Key Assignment1"}), lines);
}

// A side key on the eighth entry, which only a pack's list holds, is read as
// it stands in the radio.
void KestraCliTest::sideKeyKeepsItsPosition()
{
    // The write goes through the English pack, whose list names entry 7 "1750Hz Tone"; the read
    // back without --language gives the Chinese name for that same entry, showing the entry number
    // is what reaches the radio.
    const QString file = m_dir.filePath(QStringLiteral("sidekey.t06"));
    const QStringList english{QStringLiteral("--language"), QStringLiteral("english")};
    Outcome outcome = run(QStringList{"read", "--port", m_device, "-o", file} + english + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    // Moves side key 3 from entry 5 to entry 7.
    QVERIFY(replaceInFile(file, "Key Assignment3 5 Call", "Key Assignment3 7 1750Hz Tone"));
    outcome = run(QStringList{"write", "--port", m_device, "-i", file} + english + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));

    outcome = run(QStringList{"read", "--port", m_device, "-o", file} + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    QCOMPARE(fileLines(file, {"Key Assignment3"}), QStringList{"Key Assignment3 7 发送1750Hz信号"});

    // The radio gets its start-up key back for the tests that follow.
    QVERIFY(replaceInFile(file, "Key Assignment3 7", "Key Assignment3 5"));
    // The edited line keeps entry 7's Chinese name after the new number 5, and this write goes
    // without --language; it is still expected to succeed.
    outcome = run(QStringList{"write", "--port", m_device, "-i", file} + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
}

void KestraCliTest::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // on stdout
    QTest::addColumn<QString>("message"); // on stderr

    const QString out = m_dir.filePath(QStringLiteral("out.t06"));
    const QString broken = m_dir.filePath(QStringLiteral("broken.t06"));
    // A file that is not a channel file, for the row that expects a write to refuse it.
    QFile file(broken);
    if (file.open(QIODevice::WriteOnly))
        file.write("not a channel file\r\n");
    file.close();
    // Reads and writes take the band lists from no settings file at all.
    const QStringList read = QStringList{"read", "--port", "virtual", "-o", out} + noSettings();
    // No -i: each write row adds its own input file.
    const QStringList write = QStringList{"write", "--port", "virtual"} + noSettings();

    const QString radio = m_dir.filePath(QStringLiteral("radio.t06"));
    // Help and version rows only check that stdout contains the text; an empty output column
    // checks nothing there, as any string contains the empty string.
    QTest::newRow("help") << QStringList{"--help"} << 0 << "write a channel file or memory image into the radio" << QString();
    QTest::newRow("read --help") << QStringList{"read", "--help"} << 0 << "--image FILE.img" << QString();
    QTest::newRow("write -h") << QStringList{"write", "-h"} << 0 << "--password DIGITS" << QString();
    QTest::newRow("diff -h") << QStringList{"diff", "-h"} << 0 << "Usage: kestra-cli diff A B [options]" << QString();
    QTest::newRow("diff's exit status") << QStringList{"diff", "-h"} << 0 << "0 the same, 1 they differ" << QString();
    QTest::newRow("sim -h") << QStringList{"sim", "-h"} << 0 << "--blank-band" << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0 << "kestra-cli 1." << QString();
    // In these rows exit 2 marks a command line or input refused before anything starts; exit 1,
    // as for a port that does not exist, marks a run that failed.
    QTest::newRow("no command") << QStringList() << 2 << QString() << "Usage: kestra-cli COMMAND";
    QTest::newRow("unknown command") << QStringList{"frob"} << 2 << QString() << "'frob'";
    QTest::newRow("--port virtual") << read << 0 << QString() << QString();
    QTest::newRow("--port=virtual") << QStringList{"read", "--port=virtual", "-o", out} + noSettings() << 0 << QString() << QString();
    QTest::newRow("--port=") << QStringList{"read", "--port=", "-o", out} << 2 << QString() << "--port needs a value";
    QTest::newRow("no port") << QStringList{"read", "-o", out} << 2 << QString() << "--port is required";
    QTest::newRow("write without a port") << QStringList{"write", "-i", radio} << 2 << QString() << "--port is required";
    QTest::newRow("unknown option") << read + QStringList{"--colour", "red"} << 2 << QString() << "colour";
    // --password belongs to write, so a read given it is refused.
    QTest::newRow("option of another command") << read + QStringList{"--password", "123456"} << 2 << QString() << "password";
    QTest::newRow("stray argument") << read + QStringList{"radio.t06"} << 2 << QString() << "radio.t06";
    QTest::newRow("bad language") << read + QStringList{"--language", "klingon"} << 2 << QString() << "--language";
    const QString password = m_dir.filePath(QStringLiteral("password.t06"));
    QTest::newRow("password") << write + QStringList{"-i", password, "--password", "123456"} << 0 << QString() << QString();
    // Letters, too few, too many, and full-width digits all get the same message: only six ASCII
    // digits pass.
    for (const char *digits : {"12a456", "123", "1234567", "１２３４５６"})
        QTest::addRow("password %s", digits) << write + QStringList{"-i", password, "--password", QString::fromUtf8(digits)} << 2
                                             << QString() << "--password takes exactly 6 digits";
    // radio.t06 has the password disabled, so a password for it is refused.
    QTest::newRow("password not enabled") << write + QStringList{"-i", radio, "--password", "123456"} << 2 << QString()
                                          << "does not enable the password";
    QTest::newRow("unreadable channel file") << write + QStringList{"-i", broken} << 2 << QString()
                                             << broken;
    const QString shortImage = m_dir.filePath(QStringLiteral("short.img"));
    // short.img holds 100 bytes, not the 7232 the message asks for.
    QTest::newRow("image of the wrong size") << write + QStringList{"-i", shortImage} << 2 << QString()
                                             << shortImage + ": a memory image is 7232 bytes";
    // The command line is good but the port cannot be opened, so this is a failed run, exit 1, and
    // the message names the port.
    QTest::newRow("no such port") << QStringList{"read", "--port", "/dev/kestra-none", "-o", out} << 1 << QString()
                                  << "/dev/kestra-none";
}

void KestraCliTest::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, message);
    const Outcome outcome = run(args);
    // On failure the log shows the real exit code together with stderr.
    QVERIFY2(outcome.exitCode == exitCode, qPrintable(QStringLiteral("exit %1: %2").arg(outcome.exitCode).arg(outcome.errors)));
    QVERIFY2(outcome.output.contains(output), qPrintable(outcome.output));
    // An empty message column demands an empty stderr, not merely any.
    if (message.isEmpty())
        QCOMPARE(outcome.errors, QString());
    else
        QVERIFY2(outcome.errors.contains(message), qPrintable(outcome.errors));
}

// A read that could not be saved is never started: the port, which does not
// exist, is not even tried.
void KestraCliTest::outputPathsAreCheckedFirst_data()
{
    QTest::addColumn<QString>("channelFile");
    QTest::addColumn<QString>("imageFile"); // empty: none
    QTest::addColumn<QString>("message");

    const QString out = m_dir.filePath(QStringLiteral("out.t06"));
    const QString missing = m_dir.filePath(QStringLiteral("missing/out.t06"));
    // radio.t06 is a regular file from initTestCase, so nothing can be created under it.
    const QString underFile = m_dir.filePath(QStringLiteral("radio.t06/out.t06"));
    const QString readOnly = m_dir.filePath(QStringLiteral("read-only"));
    QDir().mkpath(readOnly);
    // The owner may read and enter the directory but not write in it.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    QTest::newRow("-o in a missing directory") << missing << QString() << "no such directory";
    QTest::newRow("--image in a missing directory") << out << missing << "no such directory";
    QTest::newRow("-o under a regular file") << underFile << QString() << "is not a directory";
    QTest::newRow("--image under a regular file") << out << underFile << "is not a directory";
    QTest::newRow("-o in a read-only directory") << readOnly + "/out.t06" << QString() << "cannot be written";
    QTest::newRow("--image in a read-only directory") << out << readOnly + "/out.img" << "cannot be written";
    QTest::newRow("-o is a directory") << m_dir.path() << QString() << "is a directory";
    // A trailing slash makes the path a directory even though "new" does not exist.
    QTest::newRow("-o ends in a slash") << m_dir.filePath(QStringLiteral("new/")) << QString() << "is a directory";
    QTest::newRow("--image is a directory") << out << m_dir.path() << "is a directory";
    // "./out.t06" names the same file as out under another spelling, and the program must still
    // see that both outputs collide.
    QTest::newRow("-o and --image the same") << out << m_dir.filePath(QStringLiteral("./out.t06")) << "the same file";
}

void KestraCliTest::outputPathsAreCheckedFirst()
{
    QFETCH(QString, channelFile);
    QFETCH(QString, imageFile);
    QFETCH(QString, message);
    // The read-only rows are skipped when the directory turns out writable anyway, as it is for
    // the superuser.
    if (message == QLatin1String("cannot be written") && QFileInfo(m_dir.filePath(QStringLiteral("read-only"))).isWritable())
        QSKIP("this user writes into read-only directories");
    QStringList args{"read", "--port", "/dev/kestra-none", "-o", channelFile};
    if (!imageFile.isEmpty())
        args << "--image" << imageFile;
    const Outcome outcome = run(args + noSettings());
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.errors.contains(message), qPrintable(outcome.errors));
    // The port is named in no message: the run stopped at the path checks before trying it.
    QVERIFY2(!outcome.errors.contains(QLatin1String("kestra-none")), qPrintable(outcome.errors));
}

void KestraCliTest::ctrlCCancels()
{
    // A line with nothing behind it: what the program sends can be watched on its other end.
    RawLine line;
    QVERIFY(line.open());
    const QString out = m_dir.filePath(QStringLiteral("none.t06"));
    // First a run with nothing answering: the handshake gets no reply, the run fails with exit 1,
    // and no channel file is written.
    const Outcome none = run({QStringLiteral("read"), QStringLiteral("--port"), line.path, QStringLiteral("-o"), out});
    QCOMPARE(none.exitCode, 1);
    QVERIFY2(none.errors.contains(QLatin1String("handshake")), qPrintable(none.errors));
    QVERIFY(!QFile::exists(out));
    // Throws away what that first run sent, so the last check below sees only the second run's
    // bytes.
    line.take(0);

    // Long deadlines keep the run in its first handshake while Ctrl-C arrives.
    QProcess process;
    process.start(Program, {QStringLiteral("read"), QStringLiteral("--port"), line.path, QStringLiteral("-o"), out,
                            QStringLiteral("--extra-wait"), QStringLiteral("3000")});
    QVERIFY(process.waitForStarted());
    // Bytes on the line show the handshake has begun before the signal is sent.
    QVERIFY(!line.take(30000).isEmpty());
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(30000));
    // NormalExit with code 1 shows the program caught SIGINT and ended on its own rather than
    // being killed by it.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(process.readAllStandardError()).contains(QLatin1String("cancelled")));
    // The last bytes on the line must be this fixed four-byte sequence, the end command that
    // ctrlCCancelsEveryRadio also expects of each radio.
    QVERIFY(line.take(0).endsWith(QByteArray::fromHex("64016F0A")));
    QVERIFY(!QFile::exists(out));
}

void KestraCliTest::readKeepsABackup()
{
    QTemporaryDir home;
    // A fresh data home, so the backups folder holds only this test's files.
    const DataHome use(home.path());
    const QString folder = home.filePath(QStringLiteral("ORT-Kestra/backups"));
    const QString out = m_dir.filePath(QStringLiteral("backed-up.t06"));
    Outcome outcome = run(QStringList{"read", "--port", "virtual", "-o", out} + noSettings());
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    QCOMPARE(outcome.errors, QString());

    // entryList sorts by name, so the .img comes before the .t06 of the same read; a single read
    // leaves exactly these two files, sharing one timestamped name.
    const QStringList names = QDir(folder).entryList(QDir::Files);
    QCOMPARE(names.size(), 2);
    // Names begin with the date as eight digits and the time as six, then "-read".
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d{8}-\d{6}-read\.img$)")).match(names[0]).hasMatch(), qPrintable(names[0]));
    const QString image = QDir(folder).filePath(names[0]);
    QCOMPARE(names[1], QString(names[0]).replace(QLatin1String(".img"), QLatin1String(".t06")));
    QCOMPARE(fileBytes(image), VirtualRadio::factoryImage().bytes());
    QCOMPARE(fileBytes(QDir(folder).filePath(names[1])), fileBytes(out));

    outcome = run(QStringList{"read", "--port", "virtual", "-o", out} + noSettings());
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    outcome = run({QStringLiteral("backups")});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    const QStringList rows = outcome.output.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0].startsWith(QLatin1String("TIME")), qPrintable(rows[0]));
    int inUse = 0;
    // Counts channels in use: a channel line has its frequency from index 8, just after "CH001 |
    // ", so a channel with a blank frequency, such as "CH003 |  | ", has a space there and is not
    // counted.
    for (const QByteArray &line : fileBytes(out).split('\n'))
        inUse += line.startsWith("CH") && line.at(8) != ' ' ? 1 : 0;
    // Newest first: the second read's backup, then the first.
    const QStringList newest = rows[1].split(' ', Qt::SkipEmptyParts);
    const QStringList oldest = rows[2].split(' ', Qt::SkipEmptyParts);
    // The first 15 characters of the name are its timestamp; the listing shows it as two columns,
    // date and time, so it is reformatted and split in two.
    const QString time = QDateTime::fromString(names[0].left(15), "yyyyMMdd-HHmmss").toString("yyyy-MM-dd HH:mm:ss");
    // The older row: date, time, kind of backup, channels in use, band, and the path of its image.
    QCOMPARE(oldest, time.split(QLatin1Char(' ')) + QStringList({"read", QString::number(inUse), "400-470MHz", image}));
    QCOMPARE(newest.size(), 6);
    // A plain string comparison: the newer backup's path sorts after the older one's because the
    // names start with their timestamps.
    QVERIFY(newest[5] > image);
}

// The read itself is what was asked for: a backup that cannot be kept is a
// warning, never a failed read.
void KestraCliTest::backupFailureIsAWarning()
{
    QTemporaryDir home;
    const DataHome use(home.path());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("ORT-Kestra")));
    // A regular file where the backups folder should be, so that folder cannot be made.
    QFile blocker(home.filePath(QStringLiteral("ORT-Kestra/backups")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString out = m_dir.filePath(QStringLiteral("not-backed-up.t06"));
    QFile::remove(out);
    const Outcome outcome = run(QStringList{"read", "--port", "virtual", "-o", out} + noSettings());
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    QVERIFY2(outcome.errors.startsWith(QLatin1String("kestra-cli read: warning: no backup of this read was kept")),
             qPrintable(outcome.errors));
    // The read's own output is still written.
    QVERIFY(QFile::exists(out));
}

// A backup's image given to write puts back the radio that was read.
void KestraCliTest::backupImageWritesTheRadioBack()
{
    QTemporaryDir home;
    const DataHome use(home.path());
    const QString before = m_dir.filePath(QStringLiteral("before.t06"));
    const QString changed = m_dir.filePath(QStringLiteral("changed.t06"));
    const QString after = m_dir.filePath(QStringLiteral("after.t06"));
    Outcome outcome = run(QStringList{"read", "--port", m_device, "-o", before} + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    const QDir folder(home.filePath(QStringLiteral("ORT-Kestra/backups")));
    const QStringList images = folder.entryList({QStringLiteral("*.img")}, QDir::Files);
    // A single read leaves one image in the fresh data home.
    QCOMPARE(images.size(), 1);

    // Something else goes into the radio: another time-out, and channel 1 on another frequency.
    QVERIFY(!editedCopy(before, changed, {{"\r\nTOT 3", "\r\nTOT 5"}, {"\r\nCH001 | 4", "\r\nCH001 | 3"}}).isEmpty());
    outcome = run(QStringList{"write", "--port", m_device, "-i", changed} + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    outcome = run(QStringList{"read", "--port", m_device, "-o", after} + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    // Confirms the changed write reached the simulator before the backup is tried.
    QVERIFY(fileBytes(after) != fileBytes(before));

    // Writing the backup image restores the radio; the final read must match the first byte for
    // byte, which also leaves the simulator as later tests expect it.
    outcome = run(QStringList{"write", "--port", m_device, "-i", folder.filePath(images[0])} + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    outcome = run(QStringList{"read", "--port", m_device, "-o", after} + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    QCOMPARE(fileBytes(after), fileBytes(before));
}

void KestraCliTest::diffCommand_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // on stdout, or the start of the message on stderr
    const QString image = m_dir.filePath(QStringLiteral("radio.img"));
    const QString radio = m_dir.filePath(QStringLiteral("radio.t06"));
    const QString changed = m_dir.filePath(QStringLiteral("diff-changed.t06"));
    // Three edits: the time-out from 3 to 5, channel 1's frequency from 438.5 to 338.5, and
    // channel 3's frequency blanked, which diff reports as that channel removed.
    QVERIFY(!editedCopy(radio, changed,
                        {{"\r\nTOT 3", "\r\nTOT 5"}, {"\r\nCH001 | 4", "\r\nCH001 | 3"}, {"\r\nCH003 | 4", "\r\nCH003 |  | "}})
                 .isEmpty());

    // An image and the channel file from the same read describe the same radio.
    QTest::newRow("an image and its channel file") << QStringList{image, radio} << 0 << QStringList{"No differences."};
    // The summary counts the lines above it: one channel changed, one removed, one setting
    // changed.
    QTest::newRow("changed") << QStringList{image, changed} << 1
                             << QStringList{"channel 001 RxFreq: \"438.50000\" -> \"338.50000\"", "channel 003 removed: RxFreq \"439.12500\"",
                                            "setting TOT: \"3 3分钟\" -> \"5 5分钟\"",
                                            "0 channels added, 1 removed, 1 changed; 1 setting changed."};
    // Swapping the files reverses each change, and the blanked channel now counts as added; a
    // count of one takes the singular "channel".
    QTest::newRow("the other way") << QStringList{changed, image} << 1
                                   << QStringList{"channel 001 RxFreq: \"338.50000\" -> \"438.50000\"", "channel 003 added: RxFreq \"439.12500\"",
                                                  "setting TOT: \"5 5分钟\" -> \"3 3分钟\"",
                                                  "1 channel added, 0 removed, 1 changed; 1 setting changed."};
    QTest::newRow("password enabled") << QStringList{radio, m_dir.filePath(QStringLiteral("password.t06"))} << 1
                                      << QStringList{"setting mima enabl: \"0\" -> \"1\"", "0 channels added, 0 removed, 0 changed; 1 setting changed."};
    const QString missing = m_dir.filePath(QStringLiteral("missing.img"));
    // Failures exit 2, and only the start of stderr is checked.
    QTest::newRow("missing file") << QStringList{image, missing} << 2 << QStringList{"kestra-cli diff: " + missing};
    QTest::newRow("image of the wrong size") << QStringList{m_dir.filePath(QStringLiteral("short.img")), image} << 2
                                             << QStringList{"kestra-cli diff: " + m_dir.filePath(QStringLiteral("short.img")) + ": a memory image"};
    QTest::newRow("one file") << QStringList{image} << 2 << QStringList{"kestra-cli diff: B is required"};
}

void KestraCliTest::diffCommand()
{
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    const Outcome outcome = run(QStringList{"diff"} + files + noSettings());
    QVERIFY2(outcome.exitCode == exitCode, qPrintable(QStringLiteral("exit %1: %2").arg(outcome.exitCode).arg(outcome.errors)));
    // For errors only the start of stderr is compared, with the row's single expected line.
    if (exitCode == 2) {
        QVERIFY2(outcome.errors.startsWith(lines[0]), qPrintable(outcome.errors));
        return;
    }
    QCOMPARE(outcome.errors, QString());
    const QStringList printed = outcome.output.split('\n', Qt::SkipEmptyParts);
    // Same count and same order; each printed line must start with the expected one, so anything
    // after that text is allowed.
    QCOMPARE(printed.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(printed[i].startsWith(lines[i]), qPrintable(printed[i]));
}

// A dry run opens no port (this one does not exist) and tells what the write would send.
void KestraCliTest::dryRun_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // expected among stdout's lines, or the start of stderr
    const QString image = m_dir.filePath(QStringLiteral("radio.img"));
    const QString changed = m_dir.filePath(QStringLiteral("dry-changed.t06"));
    QVERIFY(!editedCopy(m_dir.filePath(QStringLiteral("radio.t06")), changed, {{"\r\nTOT 3", "\r\nTOT 5"}}).isEmpty());
    // /dev/kestra-none does not exist, so a row that succeeds proves no port was opened.
    const QStringList dryRun = QStringList{"write", "--dry-run", "--port", "/dev/kestra-none"} + noSettings();
    // 199 records and aliases, power-on message, options, keys, 5 call-list blocks, 8 cleared, own ID, PTT ID
    // codes, each frame with its acknowledge: 199 * 40 + 419 bytes; handshake, acknowledge, band check and end command: 55.
    const QString figures = QStringLiteral("416 blocks; 8434 bytes on the wire with the handshake, the band check and "
                                           "the radio's replies; 8.8 s at 9600 baud (10 bits a byte).");
    // Each block line gives its address in hex, its length, what it holds and its bytes; only the
    // lines' starts are matched.
    QTest::newRow("figures") << dryRun + QStringList{"-i", image} << 0
                             << QStringList{"  0310  16  channel 001 record    4385000043850000FF000281FFFFFD00",
                                            "  1C38   8  channel 199 alias     0F0F0F0F0F0FFFFF",
                                            "  0290  11  keys and DTMF system  FEF422050A0A1E1E0A7114", figures};
    // The password adds one 6-byte block: 417 blocks, and 14 bytes more on the wire than the 8434
    // without it.
    QTest::newRow("with the password") << dryRun + QStringList{"-i", m_dir.filePath(QStringLiteral("password.t06")), "--password", "123456"}
                                       << 0 << QStringList{"  02D0   6  password              010203040506",
                                                           "417 blocks; 8448 bytes on the wire"};
    // With --against the figures come first, then the differences this write would make in the
    // given image, in diff's format.
    QTest::newRow("against the radio") << dryRun + QStringList{"-i", changed, "--against", image} << 0
                                       << QStringList{figures, "What the write changes in " + image + ":",
                                                      "setting TOT: \"3 3分钟\" -> \"5 5分钟\"",
                                                      "0 channels added, 0 removed, 0 changed; 1 setting changed."};
    // The radio's password is written too, though no channel file shows it.
    QTest::newRow("against the radio, a new password")
        << dryRun + QStringList{"-i", m_dir.filePath(QStringLiteral("password.t06")), "--password", "123456", "--against", image} << 0
        << QStringList{"setting Password: \"480317\" -> \"123456\""};
    // An image against itself shows nothing to change.
    QTest::newRow("against itself") << dryRun + QStringList{"-i", image, "--against", image} << 0 << QStringList{"No differences."};
    const QString missing = m_dir.filePath(QStringLiteral("missing.t06"));
    QTest::newRow("against a missing file") << dryRun + QStringList{"-i", image, "--against", missing} << 2
                                            << QStringList{"kestra-cli write: " + missing};
    QTest::newRow("against without --dry-run") << QStringList{"write", "--port", "virtual", "-i", image, "--against", image} << 2
                                               << QStringList{"kestra-cli write: --against goes with --dry-run"};
}

void KestraCliTest::dryRun()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    const Outcome outcome = run(args);
    QVERIFY2(outcome.exitCode == exitCode, qPrintable(QStringLiteral("exit %1: %2").arg(outcome.exitCode).arg(outcome.errors)));
    if (exitCode != 0) {
        QVERIFY2(outcome.errors.startsWith(lines[0]), qPrintable(outcome.errors));
        return;
    }
    QCOMPARE(outcome.errors, QString());
    // Empty parts are harmless here: each expected line only has to start some printed line, in
    // any order.
    const QStringList printed = outcome.output.split('\n');
    for (const QString &line : lines) {
        const bool found = std::any_of(printed.begin(), printed.end(), [&line](const QString &p) { return p.startsWith(line); });
        QVERIFY2(found, qPrintable(line));
    }
}

void KestraCliTest::traceOfARun()
{
    const QString trace = m_dir.filePath(QStringLiteral("read-trace.txt"));
    const QString out = m_dir.filePath(QStringLiteral("traced.t06"));
    const Outcome read = run(QStringList{"read", "--port", m_device, "-o", out, "--trace", trace} + noSettings() + SlowMachine);
    QVERIFY2(read.exitCode == 0, qPrintable(read.errors));
    const QStringList lines = QString::fromUtf8(fileBytes(trace)).split('\n', Qt::SkipEmptyParts);
    // The count only has to exceed 400; the checks below pick out the header, the first handshake
    // line, one block's reply and the closing line.
    QVERIFY(lines.size() > 400);
    // The first line records the program's version, the device and the command line.
    QVERIFY2(lines[0].startsWith("# kestra-cli 1.") && lines[0].contains(m_device) && lines[0].contains("read --port"), qPrintable(lines[0]));
    // The third line is the first handshake attempt sent, ">" marking bytes out, after a time in
    // seconds with one decimal; "try 1 of 6" numbers the attempt among six.
    QVERIFY2(lines[2].contains(QRegularExpression(R"(^ +\d+\.\d  >  84 84 E2 5E 5D 4C 1A 53 E4 +handshake try 1 of 6$)")), qPrintable(lines[2]));
    // "<" marks bytes in; exactly one line is the good reply for the 16-byte block at 0310, so
    // that block is read and acknowledged once.
    QCOMPARE(lines.filter(QRegularExpression(R"(<  57 12 03 10 .* reply ok: 0310 \(16 bytes\)$)")).size(), 1);
    QVERIFY2(lines.last().endsWith("run ended: done"), qPrintable(lines.last()));

    // A trace that cannot be written stops nothing before it starts: the command is refused.
    const Outcome refused = run(QStringList{"read", "--port", "virtual", "-o", out, "--trace", m_dir.filePath("missing/trace.txt")} + noSettings());
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.errors.contains("no such directory"), qPrintable(refused.errors));
}

// Three radios written at once, one of which refuses the write: the other two
// are written all the same, and the exit status tells of the failure.
void KestraCliTest::manyRadiosAtOnce()
{
    std::vector<std::unique_ptr<QProcess>> sims;
    QStringList devices;
    // Two ordinary simulators and a third whose band memory is blank, which refuses any write.
    for (const QStringList &args : {QStringList{"sim", "--pty"}, QStringList{"sim", "--pty"}, QStringList{"sim", "--pty", "--blank-band"}}) {
        auto sim = std::make_unique<QProcess>();
        sim->start(Program, args);
        QVERIFY(sim->waitForStarted() && sim->waitForReadyRead(30000));
        devices << QString::fromLocal8Bit(sim->readLine()).trimmed();
        sims.push_back(std::move(sim));
    }
    // The guard kills and reaps the simulators on every way out of the test from here on,
    // including a failed check's early return.
    const auto stopSims = qScopeGuard([&sims] {
        for (auto &sim : sims) {
            sim->kill();
            sim->waitForFinished();
        }
    });
    const QString changed = m_dir.filePath(QStringLiteral("many.t06"));
    QVERIFY(!editedCopy(m_dir.filePath(QStringLiteral("radio.t06")), changed, {{"\r\nTOT 3", "\r\nTOT 5"}}).isEmpty());
    // One write to three ports at once: the failing radio does not stop the other two.
    const Outcome write = run(QStringList{"write", "--port", devices[0], "--port", devices[1], "--port", devices[2], "-i", changed}
                              + noSettings() + SlowMachine);
    // Exit 1 for the one failure; stdout has one line per port, in the order given.
    QCOMPARE(write.exitCode, 1);
    const QStringList results = write.output.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(results.size(), 3);
    QVERIFY2(results[0].startsWith(devices[0]) && results[0].endsWith("  done"), qPrintable(results[0]));
    QVERIFY2(results[1].startsWith(devices[1]) && results[1].endsWith("  done"), qPrintable(results[1]));
    QVERIFY2(results[2].endsWith("failed: the radio's band memory is blank: nothing was written"), qPrintable(results[2]));
    QVERIFY2(write.errors.contains("1 radio of 3 failed: " + devices[2]), qPrintable(write.errors));
    // Each radio is read back: the first two hold the new time-out, and the blank one still its
    // old one, as its message says nothing was written.
    for (int i = 0; i < 3; ++i) {
        const QString back = m_dir.filePath(QStringLiteral("back%1.t06").arg(i));
        const Outcome read = run(QStringList{"read", "--port", devices[i], "-o", back} + noSettings() + SlowMachine);
        QVERIFY2(read.exitCode == 0, qPrintable(read.errors));
        QCOMPARE(fileLines(back, {"TOT"}), QStringList{i < 2 ? "TOT 5 5分钟" : "TOT 3 3分钟"});
    }

    // The virtual radios: one of each name, each a radio of its own.
    const Outcome virtuals = run(QStringList{"write", "--port", "virtual", "--port", "virtual:2", "--port", "virtual:blank", "-i", changed}
                                 + noSettings());
    QCOMPARE(virtuals.exitCode, 1);
    // Names are padded to the longest, "virtual:blank" at 13 characters, plus two spaces:
    // "virtual" gets 8 spaces and "virtual:2" 6, so every result starts at column 15.
    QCOMPARE(virtuals.output.split('\n', Qt::SkipEmptyParts),
             (QStringList{"virtual        done", "virtual:2      done",
                          "virtual:blank  failed: the radio's band memory is blank: nothing was written"}));
    // The two spellings differ only in case and name the same port; the error quotes the second
    // one.
    const Outcome twice = run(QStringList{"write", "--port", "virtual:2", "--port", "Virtual:2", "-i", changed} + noSettings());
    QCOMPARE(twice.exitCode, 2);
    QVERIFY2(twice.errors.contains("--port names Virtual:2 twice"), qPrintable(twice.errors));
    // A read saves a single file, so it takes a single port.
    const Outcome readTwo = run(QStringList{"read", "--port", "virtual", "--port", "virtual:2", "-o", changed} + noSettings());
    QCOMPARE(readTwo.exitCode, 2);
    QVERIFY2(readTwo.errors.contains("read takes one --port"), qPrintable(readTwo.errors));
}

void KestraCliTest::cloneStationRounds_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("rounds");
    // Enter starts round 2, then q stops: two rounds.
    QTest::newRow("Enter, then q") << QByteArray("\nq\n") << 2;
    // Spaces are ignored and Q counts as q, so the first answer stops after round 1.
    QTest::newRow("Q after spaces") << QByteArray("  Q \n") << 1;
    // Two Enters give rounds 2 and 3; the end of the input at the third prompt stops after round
    // 3.
    QTest::newRow("end of the input") << QByteArray("\n\n") << 3;
}

void KestraCliTest::cloneStationRounds()
{
    QFETCH(QByteArray, input);
    QFETCH(int, rounds);
    const QString radio = m_dir.filePath(QStringLiteral("radio.t06"));
    const QString trace = m_dir.filePath(QStringLiteral("rounds.txt"));
    // --repeat writes the same file round after round to the same two ports, and virtual:blank
    // fails every round.
    const Outcome outcome = run(QStringList{"write", "--repeat", "--port", "virtual", "--port", "virtual:blank", "-i", radio, "--trace", trace}
                                + noSettings(), Program, input);
    // Exit 1, as at least one radio failed.
    QCOMPARE(outcome.exitCode, 1);
    const QString prompt = QStringLiteral("connect the next radios and press Enter, q to stop: ");
    QStringList expected;
    QStringList failed;
    // Each round prints its heading, one line per port and the prompt, even the last round, whose
    // answer ends the run.
    for (int round = 1; round <= rounds; ++round) {
        expected << QStringLiteral("Round %1:").arg(round) << "virtual        done"
                 << "virtual:blank  failed: the radio's band memory is blank: nothing was written" << prompt;
        failed << QStringLiteral("virtual:blank (round %1)").arg(round);
    }
    // One radio programmed and one failed per round, so both counts equal rounds; for two rounds:
    // "2 radios programmed, 2 failed: virtual:blank (round 1), virtual:blank (round 2)."; the "s"
    // appears only above one.
    expected << QStringLiteral("%1 radio%2 programmed, %3 failed: %4.").arg(rounds).arg(rounds > 1 ? "s" : "").arg(rounds).arg(failed.join(", "));
    QCOMPARE(outcome.output.split('\n', Qt::SkipEmptyParts), expected);
    // Every radio of every round in the one trace.
    QCOMPARE(QString::fromUtf8(fileBytes(trace)).count(QRegularExpression("^# kestra-cli", QRegularExpression::MultilineOption)), 2 * rounds);
}

// Ctrl-C reaches every radio of a write, and each still gets its end command.
void KestraCliTest::ctrlCCancelsEveryRadio()
{
    RawLine first, second;
    QVERIFY(first.open() && second.open());
    QProcess process;
    // Both lines have nothing behind them, so with long deadlines both radios are still in their
    // handshake when the signal comes.
    process.start(Program, QStringList{"write", "--port", first.path, "--port", second.path, "-i", m_dir.filePath("radio.t06"),
                                       "--extra-wait", "3000"} + noSettings());
    QVERIFY(process.waitForStarted());
    // Both lines must have received bytes, so both radios' runs are under way before SIGINT is
    // sent.
    QVERIFY(!first.take(30000).isEmpty());
    QVERIFY(!second.take(30000).isEmpty());
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QStringList results = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Each port's result is "cancelled", in the order the ports were given.
    QCOMPARE(results, (QStringList{first.path + "  cancelled", second.path + "  cancelled"}));
    // Each line still ends with the end command, the same four bytes ctrlCCancels checks.
    QVERIFY(first.take(0).endsWith(QByteArray::fromHex("64016F0A")));
    QVERIFY(second.take(0).endsWith(QByteArray::fromHex("64016F0A")));
}

void KestraCliTest::listsThePorts()
{
    const Outcome outcome = run({QStringLiteral("ports")});
    QCOMPARE(outcome.exitCode, 0);
    const QStringList rows = outcome.output.split('\n', Qt::SkipEmptyParts);
    // The header and, as the last row, the built-in virtual port; any serial ports listed between
    // them are not checked.
    QVERIFY(rows.size() >= 2);
    QVERIFY2(rows.first().contains(QRegularExpression("^PORT +DESCRIPTION +MANUFACTURER +USB ID +SERIAL +STATE$")), qPrintable(rows.first()));
    QVERIFY2(rows.last().contains(QRegularExpression("^virtual +built-in virtual radio +- +- +- +free$")), qPrintable(rows.last()));
}

void KestraCliTest::verifiedWrite()
{
    // The simulator stores everything it is sent, so the single output line reports the write
    // verified.
    const Outcome outcome = run(QStringList{"write", "--port", m_device, "-i", m_dir.filePath(QStringLiteral("radio.t06")), "--verify"}
                                + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    QCOMPARE(outcome.output, QStringLiteral("Verified: the radio holds every block written.\n"));
    // --verify needs a radio to read back, which a dry run never opens, so the pair is refused
    // with exit 2.
    const Outcome dryRun = run(QStringList{"write", "--dry-run", "--verify", "-i", m_dir.filePath(QStringLiteral("radio.t06"))});
    QCOMPARE(dryRun.exitCode, 2);
    QVERIFY2(dryRun.errors.contains(QLatin1String("--dry-run opens no port")), qPrintable(dryRun.errors));
}

// A radio that acknowledges blocks without storing them passes for written,
// until the write is verified.
void KestraCliTest::verifyFindsABlockNotStored()
{
    // A radio served from this process over a pseudo-terminal, so its faults can be set before the
    // program talks to it.
    ServedRadio served;
    const int cleared = MemoryMap::cleared(1).address;
    // Writes to channel 1's record and to the cleared(1) block are acknowledged but not stored.
    served.radio.faults().unstoredWrites = {MemoryMap::channelRecord(1).address, cleared};
    // The cleared block starts as 16 zero bytes, so a write of all FF that is not stored shows up
    // as a difference.
    served.radio.image().setBlock(cleared, QByteArray(16, '\0'));
    QVERIFY2(served.start(), qPrintable(served.error));
    const QString changed = m_dir.filePath(QStringLiteral("unstored.t06"));
    // Channel 1 from 438.5 to 439.5, a change the unstored record will not keep.
    QVERIFY(!editedCopy(m_dir.filePath(QStringLiteral("radio.t06")), changed, {{"\r\nCH001 | 438.50000 | ", "\r\nCH001 | 439.50000 | "}})
                 .isEmpty());
    const QStringList write = QStringList{"write", "--port", served.pty.devicePath(), "-i", changed} + noSettings() + SlowMachine;
    // The same write twice: plain, then with --verify.
    const Outcome plain = run(write);
    const Outcome verified = run(write + QStringList{"--verify"});
    // Stopped before any check, so a check returning early leaves nothing running.
    served.stop();

    // Without --verify the acknowledgements are all the program sees, so the write passes.
    QVERIFY2(plain.exitCode == 0, qPrintable(plain.errors));
    QCOMPARE(verified.exitCode, 1);
    // Block 0310 is channel 1's record, as the dry-run table shows.
    QVERIFY2(verified.errors.startsWith(QLatin1String("kestra-cli write: block 0310 failed: the radio acknowledged the write")),
             qPrintable(verified.errors));
    // Each difference is what was written, then what the radio holds: the old frequency, and the
    // block left at zeros.
    QCOMPARE(verified.output.split('\n', Qt::SkipEmptyParts),
             (QStringList{"The radio does not hold what was written (written -> in the radio):",
                          "channel 001 RxFreq: \"439.50000\" -> \"438.50000\"",
                          "block 0010 cleared: FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF -> 00000000000000000000000000000000"}));
}

// The radio's content is read and kept before the write replaces it; when it
// cannot be kept nothing is written.
void KestraCliTest::backupFirstKeepsWhatIsReplaced()
{
    QTemporaryDir home;
    const DataHome use(home.path());
    const QString radio = m_dir.filePath(QStringLiteral("before-write.t06"));
    const QString image = m_dir.filePath(QStringLiteral("before-write.img"));
    // The radio as it is before any write, in both forms, to compare with the backups later.
    Outcome outcome = run(QStringList{"read", "--port", m_device, "-o", radio, "--image", image} + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    const QString changed = m_dir.filePath(QStringLiteral("replacing.t06"));
    QVERIFY(!editedCopy(radio, changed, {{"\r\nTOT 3", "\r\nTOT 5"}}).isEmpty());

    // A backups folder that cannot be made: the radio is read, nothing is written.
    {
        QTemporaryDir blocked;
        const DataHome useBlocked(blocked.path());
        // A regular file where the program's folder should be, so the backups folder under it
        // cannot be made.
        QFile blocker(blocked.filePath(QStringLiteral("ORT-Kestra")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        outcome = run(QStringList{"write", "--port", m_device, "-i", changed, "--backup-first"} + noSettings() + SlowMachine);
        // Exit 1, and the error names the folder that could not be made.
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY2(outcome.errors.contains(blocked.filePath(QStringLiteral("ORT-Kestra/backups"))), qPrintable(outcome.errors));
        const QString after = m_dir.filePath(QStringLiteral("not-replaced.t06"));
        outcome = run(QStringList{"read", "--port", m_device, "-o", after} + noSettings() + SlowMachine);
        QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
        // The radio reads back unchanged: the write stopped before writing anything.
        QCOMPARE(fileBytes(after), fileBytes(radio));
    }

    // With a usable data home the content is kept first, then the write goes ahead and is
    // verified.
    outcome = run(QStringList{"write", "--port", m_device, "-i", changed, "--backup-first", "--verify"} + noSettings() + SlowMachine);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    const QDir folder(home.filePath(QStringLiteral("ORT-Kestra/backups")));
    QVERIFY2(outcome.output.startsWith("The radio's content before the write was kept in " + folder.path()), qPrintable(outcome.output));
    // Sorted by name: the image, then the channel file, both named after "before-write".
    const QStringList kept = folder.entryList({QStringLiteral("*-before-write.*")}, QDir::Files);
    QCOMPARE(kept.size(), 2);
    QCOMPARE(fileBytes(folder.filePath(kept[0])), fileBytes(image));
    QCOMPARE(fileBytes(folder.filePath(kept[1])), fileBytes(radio));
    outcome = run({QStringLiteral("backups")});
    // The listing shows the kind "before-write", 3 channels in use and the band.
    QVERIFY2(outcome.output.contains(QRegularExpression(QStringLiteral(R"(before-write +3 +400-470MHz +\S+-before-write\.img)"))),
             qPrintable(outcome.output));

    // The backup puts the radio back as it was.
    outcome = run(QStringList{"write", "--port", m_device, "-i", folder.filePath(kept[0])} + noSettings() + SlowMachine);
    // Writing the kept image back also leaves the simulator as this test found it.
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
}

// Several radios at once: each is kept and read back on its own, and says so under its line.
void KestraCliTest::everyRadioIsKeptAndVerified()
{
    QTemporaryDir home;
    const DataHome use(home.path());
    const QString folder = home.filePath(QStringLiteral("ORT-Kestra/backups"));
    // Lines under a radio's result are indented four spaces.
    const QString kept = QStringLiteral("    The radio's content before the write was kept in %1.").arg(folder);
    const QString verified = QStringLiteral("    Verified: the radio holds every block written.");
    const Outcome outcome = run(QStringList{"write", "--port", "virtual", "--port", "virtual:2", "--port", "virtual:blank", "--verify",
                                            "--backup-first", "-i", m_dir.filePath(QStringLiteral("radio.t06"))}
                                + noSettings());
    // Exit 1 for the blank radio.
    QCOMPARE(outcome.exitCode, 1);
    // The blank radio's content is still kept, but as its write fails no verify line follows.
    QCOMPARE(outcome.output.split('\n', Qt::SkipEmptyParts),
             (QStringList{"virtual        done", kept, verified, "virtual:2      done", kept, verified,
                          "virtual:blank  failed: the radio's band memory is blank: nothing was written", kept}));
    // One image per radio, the failed one included.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*-before-write.img")}, QDir::Files).size(), 3);
}

// A QCoreApplication is enough: the tests run processes and handle files, and open no window.
QTEST_GUILESS_MAIN(KestraCliTest)
#include "KestraCli_test.moc"
