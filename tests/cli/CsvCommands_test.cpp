/*
 * Runs the command-line import-csv and export-csv commands as separate processes against files
 * that initTestCase prepares once. It reads a channel file and an image from the virtual radio and
 * writes four CSV inputs. Each import row pairs arguments with an exit status, the expected stdout
 * lines or stderr prefix, and prefixes of channel lines that must be in use. Export rows check the
 * summary and the header. The last test exports, imports and exports again and expects identical
 * bytes. Every run passes --settings with a file the test never writes.
 */
#include "../support/CliRun.h"
#include "../support/TestFiles.h"
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Outcome = CliOutcome;

Outcome run(const QStringList &args) { return runCli(args); }

// The channel lines of a channel file that are in use.
QStringList channelLines(const QString &path)
{
    // Decodes the file as GBK and splits it on CRLF; a CH line holding " |  | ", an empty field
    // between bars, counts as unused and is dropped.
    QStringDecoder gbk("GBK");
    QStringList found;
    for (const QString &line : QString(gbk(fileBytes(path))).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("CH")) && !line.contains(QLatin1String(" |  | ")))
            found << line;
    }
    return found;
}

// The ten columns that the import inputs below use, in this order.
const QByteArray Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode,Power\r\n";

} // namespace

class CsvCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void importCsv_data();
    void importCsv();
    void exportCsv_data();
    void exportCsv();
    void exportThenImportGivesTheSameChannels();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QStringList noSettings() const { return {QStringLiteral("--settings"), path("none.ini")}; }

    QTemporaryDir m_dir;
};

void CsvCommandsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before the first run, so runs that inherit this environment get a data directory inside
    // the temporary one.
    qputenv("XDG_DATA_HOME", path("data-home").toUtf8());
    // The virtual radio's content, band 400-470 MHz, as a channel file and an image.
    const Outcome read = run(QStringList{"read", "--port", "virtual", "-o", path("radio.t06"), "--image", path("radio.img")}
                             + noSettings());
    QVERIFY2(read.exitCode == 0, qPrintable(read.errors));
    // Two rows inside the 400-470 MHz band, one FM and one NFM with a minus duplex.
    writeFile(path("good.csv"), Header + "1,Local,438.500000,,0,,88.5,88.5,FM,High\r\n"
                                     "2,rpt,439.125000,-,7.6,Tone,67.0,88.5,NFM,Low\r\n");
    // Rows 2 and 3 lie outside that band and row 2 is AM, so which rows are skipped depends on
    // whether a band is known.
    writeFile(path("mixed.csv"), Header + "1,ok,438.500000,,0,,88.5,88.5,FM,High\r\n"
                                      "2,air,118.100000,,0,,88.5,88.5,AM,High\r\n"
                                      "3,vhf,145.500000,,0,,88.5,88.5,FM,High\r\n");
    writeFile(path("no-frequency.csv"), "Location,Name\r\n1,x\r\n");
    writeFile(path("unclosed.csv"), "Frequency,Name\r\n438.5,\"open\r\n");
}

// The import prints every reported row and a summary, and says by its exit
// status whether every row went in.
void CsvCommandsTest::importCsv_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("report"); // stdout lines, or the start of stderr
    QTest::addColumn<QStringList>("channels"); // the channel lines in use, from their start

    const QString out = path("out.t06");
    const QStringList import = QStringList{"import-csv", "-o", out} + noSettings();
    // Names are upper-cased and each change is reported; the minus duplex gives CH002 a fourth
    // field of 439.125 - 7.6 = 431.525.
    QTest::newRow("every row") << import + QStringList{"-i", path("good.csv")} << 0
                               << QStringList{"line 2: Name \"Local\" becomes \"LOCAL\"", "line 3: Name \"rpt\" becomes \"RPT\"",
                                              "2 channels imported, 0 rows skipped."}
                               << QStringList{"CH001 | 438.50000 | 禁用 | 438.50000 | 禁用 | 高功率 | 宽带 | 启用 | 禁用 | 禁用 | LOCAL |",
                                              "CH002 | 439.12500 | 禁用 | 431.52500 | 67.0 | 低功率 | 窄带 | 启用 | 禁用 | 禁用 | RPT |"};
    // --start 10 puts the two rows on channels 10 and 11.
    QTest::newRow("from channel 10, in English")
        << import + QStringList{"-i", path("good.csv"), "--start", "10", "--language", "english"} << 0
        << QStringList{"line 2: Name \"Local\" becomes \"LOCAL\"", "line 3: Name \"rpt\" becomes \"RPT\"",
                       "2 channels imported, 0 rows skipped."}
        << QStringList{"CH010 | 438.50000 | OFF | 438.50000 | OFF | High | Wide | ON |", "CH011 | 439.12500 |"};
    // With no band known, only the AM row is skipped; the VHF row keeps its Location 3, so CH002
    // stays empty. Exit status 1 marks the skipped row.
    QTest::newRow("no band known: every FM row") << import + QStringList{"-i", path("mixed.csv")} << 1
                                                 << QStringList{"line 2: Name \"ok\" becomes \"OK\"",
                                                                "line 3: skipped: Mode \"AM\" is not FM or NFM",
                                                                "line 4: Name \"vhf\" becomes \"VHF\"",
                                                                "2 channels imported, 1 row skipped."}
                                                 << QStringList{"CH001 | 438.50000 |", "CH003 | 145.50000 |"};
    // The base is the virtual radio's: band 400-470 MHz, three channels of its own.
    QTest::newRow("into a base: its band holds")
        << import + QStringList{"-i", path("mixed.csv"), "--base", path("radio.img")} << 1
        << QStringList{"line 2: Name \"ok\" becomes \"OK\"",
                       "line 3: skipped: frequency 118.1 MHz is outside the band 400-470 MHz",
                       "line 4: skipped: frequency 145.5 MHz is outside the band 400-470 MHz",
                       "1 channel imported, 2 rows skipped."}
        << QStringList{"CH001 | 438.50000 | 禁用 | 438.50000 | 禁用 | 高功率 | 宽带 | 启用 | 禁用 | 禁用 | OK |",
                       "CH002 | 446.00625 |", "CH003 | 439.12500 |"};
    // Each refused run exits 2, and stderr starts with the program, the command and, where a file
    // is at fault, its path.
    QTest::newRow("missing file") << import + QStringList{"-i", path("missing.csv")} << 2
                                  << QStringList{"kestra-cli import-csv: " + path("missing.csv")} << QStringList();
    QTest::newRow("no Frequency column") << import + QStringList{"-i", path("no-frequency.csv")} << 2
                                         << QStringList{"kestra-cli import-csv: " + path("no-frequency.csv")
                                                        + ": line 1: the header has no Frequency column"}
                                         << QStringList();
    QTest::newRow("unclosed quote") << import + QStringList{"-i", path("unclosed.csv")} << 2
                                    << QStringList{"kestra-cli import-csv: " + path("unclosed.csv") + ": line 2"}
                                    << QStringList();
    // A CSV given as --base cannot be read as an image.
    QTest::newRow("unreadable base") << import + QStringList{"-i", path("good.csv"), "--base", path("good.csv")} << 2
                                     << QStringList{"kestra-cli import-csv: " + path("good.csv")} << QStringList();
    // --start must lie in 1..199; 0 and 200 are the values just outside that range.
    QTest::newRow("start 0") << import + QStringList{"-i", path("good.csv"), "--start", "0"} << 2
                             << QStringList{"kestra-cli import-csv: --start takes a channel from 1 to 199"} << QStringList();
    QTest::newRow("start 200") << import + QStringList{"-i", path("good.csv"), "--start", "200"} << 2
                               << QStringList{"kestra-cli import-csv: --start takes a channel from 1 to 199"} << QStringList();
    QTest::newRow("no output") << QStringList{"import-csv", "-i", path("good.csv")} << 2
                               << QStringList{"kestra-cli import-csv: -o is required"} << QStringList();
    QTest::newRow("output in a missing directory") << QStringList{"import-csv", "-i", path("good.csv"), "-o", path("no/out.t06")}
                                                   << 2 << QStringList{"kestra-cli import-csv: " + path("no/out.t06")}
                                                   << QStringList();
}

void CsvCommandsTest::importCsv()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, report);
    QFETCH(QStringList, channels);
    const QString out = path("out.t06");
    // Removed first, so a missing output after a refused run shows that the run wrote nothing.
    QFile::remove(out);
    const Outcome outcome = run(args);
    QVERIFY2(outcome.exitCode == exitCode, qPrintable(QStringLiteral("exit %1: %2").arg(outcome.exitCode).arg(outcome.errors)));
    // For a refused run only the stderr prefix is checked.
    if (exitCode == 2) {
        QVERIFY2(outcome.errors.startsWith(report.at(0)), qPrintable(outcome.errors));
        QVERIFY(!QFile::exists(out));
        return;
    }
    // Full and partial imports print nothing on stderr and exactly the reported lines on stdout.
    QCOMPARE(outcome.errors, QString());
    QCOMPARE(outcome.output.split('\n', Qt::SkipEmptyParts), report);
    const QStringList lines = channelLines(out);
    // With a base the output also holds the base's own channels, so lines are counted exactly only
    // when no base is given.
    if (!args.contains(QLatin1String("--base")))
        QCOMPARE(lines.size(), channels.size());
    // Each expected prefix must start some in-use line; the order is not checked.
    for (const QString &start : channels) {
        const bool found = std::any_of(lines.begin(), lines.end(), [&start](const QString &l) { return l.startsWith(start); });
        QVERIFY2(found, qPrintable(start + "\nin\n" + lines.join('\n')));
    }
}

void CsvCommandsTest::exportCsv_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // stdout, or the start of stderr
    // The channel file and the image of the same radio both export its three channels.
    QTest::newRow("channel file") << path("radio.t06") << 0 << "3 channels exported, 0 channels left out.";
    QTest::newRow("memory image") << path("radio.img") << 0 << "3 channels exported, 0 channels left out.";
    QTest::newRow("missing file") << path("missing.t06") << 2 << "kestra-cli export-csv: " + path("missing.t06");
}

void CsvCommandsTest::exportCsv()
{
    QFETCH(QString, input);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString out = path("out.csv");
    QFile::remove(out);
    const Outcome outcome = run(QStringList{"export-csv", "-i", input, "-o", out} + noSettings());
    QVERIFY2(outcome.exitCode == exitCode, qPrintable(QStringLiteral("exit %1: %2").arg(outcome.exitCode).arg(outcome.errors)));
    if (exitCode == 2) {
        QVERIFY2(outcome.errors.startsWith(message), qPrintable(outcome.errors));
        QVERIFY(!QFile::exists(out));
        return;
    }
    QCOMPARE(outcome.output.trimmed(), message);
    const QList<QByteArray> lines = fileBytes(out).split('\n');
    // Splitting CRLF text on \n leaves the \r on each line; the export writes 21 columns, more
    // than the ten of the import inputs.
    QCOMPARE(lines.at(0), QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                                     "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r"));
    QCOMPARE(lines.size(), 1 + 3 + 1); // the header, three channels, nothing after the last line end
}

// The radio's channels go out and come back with everything the list holds;
// exported again, they give the same list.
void CsvCommandsTest::exportThenImportGivesTheSameChannels()
{
    Outcome outcome = run(QStringList{"export-csv", "-i", path("radio.t06"), "-o", path("first.csv")} + noSettings());
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    outcome = run(QStringList{"import-csv", "-i", path("first.csv"), "-o", path("round.t06")} + noSettings());
    // Import notes go to stdout, so they are added to the failure message.
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors + outcome.output));
    // No name-change notes appear, because the exported names already needed no change.
    QCOMPARE(outcome.output, QStringLiteral("3 channels imported, 0 rows skipped.\n"));
    outcome = run(QStringList{"export-csv", "-i", path("round.t06"), "-o", path("second.csv")} + noSettings());
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    QCOMPARE(fileBytes(path("second.csv")), fileBytes(path("first.csv")));
}

QTEST_GUILESS_MAIN(CsvCommandsTest)
#include "CsvCommands_test.moc"
