/*
 * Tests SettingsFile, which reads an INI-style file into ShellSettings and writes it back. The
 * tests cover start-up values, which damaged or out-of-range input falls back to defaults, keeping
 * unknown lines, comments, line endings and non-GBK bytes across a rewrite, and the choice of read
 * and write paths. They also cover window geometry, option keys that are written only once
 * changed, the recent-file list and a failed write that leaves the old file whole. All slots share
 * one temporary folder and each uses its own file name.
 */
#include "../support/TestFiles.h"
#include "file/ChannelFile.h"
#include "file/SettingsFile.h"
#include "model/RadioConfig.h"

#include "../support/FileSizeLimit.h"

#include <QTemporaryDir>
#include <QtTest>


class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunWritesEveryKeyInOrder();
    void read_data();
    void read();
    void rewriteKeepsWhatItDoesNotKnow();
    void gbkTextAndForeignBytes();
    void locate();
    void windowGeometryRoundTrip();
    void optionKeys_data();
    void optionKeys();
    void recentFilesRoundTrip();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();

private:
    // One folder serves all slots, so a file written by one slot would still be there for the
    // next; each slot therefore uses its own name.
    QTemporaryDir m_dir;
};

void SettingsFileTest::firstRunWritesEveryKeyInOrder()
{
    // The "first" subfolder does not exist, so the read must give defaults and the write must
    // create the folder.
    const QString path = m_dir.filePath(QStringLiteral("first/myini.ini"));
    const SettingsFile file(path);
    const ShellSettings s = file.read();
    // With no file, the defaults are com 1, commode 13 and skin 1, and every band list is empty
    // with position -1.
    QCOMPARE(s.com, 1);
    QCOMPARE(s.commode, 13);
    QCOMPARE(s.skin, 1);
    for (const BandListSetting &band : s.bands) {
        QVERIFY(band.entries.isEmpty());
        QCOMPARE(band.position, -1);
    }

    const Error error = file.write(s);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    // Each band section uses its own key prefix (listnow, list2now, list3now, list4now), and the
    // position is written before the count.
    QCOMPARE(fileBytes(path),
             QByteArray("[open]\ncom=1\ncommode=13\nskin=1\n"
                        "\n[list1_rx]\nlistnow=-1\nlistcount=0\n"
                        "\n[list1_tx]\nlist2now=-1\nlist2count=0\n"
                        "\n[list2_rx]\nlist3now=-1\nlist3count=0\n"
                        "\n[list2_tx]\nlist4now=-1\nlist4count=0\n"));
}

void SettingsFileTest::read_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("comCommodeSkin");
    QTest::addColumn<QStringList>("band1Rx");
    QTest::addColumn<int>("band1RxPosition");

    const QStringList none;
    QTest::newRow("stored values")
        << QByteArray("[open]\ncom=3\ncommode=12\nskin=2\n[list1_rx]\nlistcount=2\ncombo0=136-174MHz\ncombo1=400-470MHz\nlistnow=1\n")
        << QList<int>{3, 12, 2} << QStringList{"136-174MHz", "400-470MHz"} << 1;
    // The count sets the length; missing entries are filled with "400-470MHz", and with no listnow
    // the position is 0.
    QTest::newRow("count decides, missing entries default")
        << QByteArray("[list1_rx]\nlistcount=3\ncombo0=136-174MHz\n")
        << QList<int>{1, 13, 1} << QStringList{"136-174MHz", "400-470MHz", "400-470MHz"} << 0;
    // Only as many entries as the count are read; combo1 is dropped.
    QTest::newRow("entries beyond the count ignored")
        << QByteArray("[list1_rx]\nlistcount=1\ncombo0=136-174MHz\ncombo1=350-390MHz\n")
        << QList<int>{1, 13, 1} << QStringList{"136-174MHz"} << 0;
    // With no count the list stays empty and position -1, even though listnow=0 is present.
    QTest::newRow("entries without count ignored")
        << QByteArray("[list1_rx]\ncombo0=136-174MHz\nlistnow=0\n") << QList<int>{1, 13, 1} << none << -1;
    // A position of 5 in a one-entry list is replaced by -1, not clamped.
    QTest::newRow("position outside the list")
        << QByteArray("[list1_rx]\nlistcount=1\nlistnow=5\n") << QList<int>{1, 13, 1} << QStringList{"400-470MHz"} << -1;
    // com=5, commode=11 and skin=4 are each out of range and fall back to 1, 13 and 1.
    QTest::newRow("out of range choices fall back")
        << QByteArray("[open]\ncom=5\ncommode=11\nskin=4\n") << QList<int>{1, 13, 1} << none << -1;
    QTest::newRow("zero and negative choices fall back")
        << QByteArray("[open]\ncom=0\ncommode=-13\nskin=-1\n") << QList<int>{1, 13, 1} << none << -1;
    QTest::newRow("non-numeric values fall back")
        << QByteArray("[open]\ncom=three\ncommode=\nskin=2x\n[list1_rx]\nlistcount=many\n")
        << QList<int>{1, 13, 1} << none << -1;
    // A huge count is cut to MaxListEntries, and every entry takes the default text.
    QTest::newRow("damaged huge count is bounded")
        << QByteArray("[list1_rx]\nlistcount=2000000000\n") << QList<int>{1, 13, 1}
        << QStringList(SettingsFile::MaxListEntries, QStringLiteral("400-470MHz")) << 0;
    QTest::newRow("negative count") << QByteArray("[list1_rx]\nlistcount=-4\n") << QList<int>{1, 13, 1} << none << -1;
    // Lines without '=', an unclosed bracket and ';' comments are skipped; section and key names
    // match in any case, spaces around keys and values are trimmed, CRLF is accepted and quotes
    // are removed from the value.
    QTest::newRow("malformed lines, CRLF, spaces, other case")
        << QByteArray("garbage\r\n=5\r\n[unterminated\r\n[OPEN]\r\n  Com = 4 \r\n;com=2\r\n[list1_rx]\r\nlistcount=1\r\ncombo0=\"430-440MHz\"\r\n")
        << QList<int>{4, 13, 1} << QStringList{"430-440MHz"} << 0;
    // An entry whose bytes are not valid GBK is replaced by the default text, but it still counts
    // toward the list length.
    QTest::newRow("entry not GBK text defaults")
        << QByteArray("[list1_rx]\nlistcount=1\ncombo0=136-174\xff\n") << QList<int>{1, 13, 1}
        << QStringList{"400-470MHz"} << 0;
    // With a key given twice, the first value wins: com=2, not 3.
    QTest::newRow("first of duplicated keys")
        << QByteArray("[open]\ncom=2\ncom=3\n") << QList<int>{2, 13, 1} << none << -1;
}

void SettingsFileTest::read()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, comCommodeSkin);
    QFETCH(QStringList, band1Rx);
    QFETCH(int, band1RxPosition);

    const QString path = m_dir.filePath(QStringLiteral("read.ini"));
    writeFile(path, text);
    const ShellSettings s = SettingsFile(path).read();
    // The three values are compared as one list, so a failure shows all three at once.
    QCOMPARE((QList<int>{s.com, s.commode, s.skin}), comCommodeSkin);
    QCOMPARE(s.bands[0].entries, band1Rx);
    QCOMPARE(s.bands[0].position, band1RxPosition);
}

void SettingsFileTest::rewriteKeepsWhatItDoesNotKnow()
{
    const QString path = m_dir.filePath(QStringLiteral("keep.ini"));
    writeFile(path,
              "; written by hand\n"
              "[extra]\nanswer=42\n"
              "[open]\nskin=3\ntheme = \"dark\"\ncom=2\n"
              "[list1_rx]\nlistcount=1\ncombo0=136-174MHz\ncombo4=350-390MHz\nlistnow=0\n");
    const SettingsFile file(path);
    ShellSettings s = file.read();
    s.com = 4;
    s.bands[0].entries.append(QStringLiteral("400-480MHz"));
    s.bands[0].position = 1;
    QVERIFY(file.write(s).ok());
    // Known sections are written in a fixed order after the leading comment, each preceded by a
    // blank line, and unknown sections such as [extra] follow them. Keys that are not understood,
    // such as theme and combo4, stay in their section after the known keys with their original
    // spacing. commode, which was missing, is written with its default.
    QCOMPARE(fileBytes(path),
             QByteArray("; written by hand\n"
                        "\n[open]\ncom=4\ncommode=13\nskin=3\ntheme = \"dark\"\n"
                        "\n[list1_rx]\nlistnow=1\nlistcount=2\ncombo0=136-174MHz\ncombo1=400-480MHz\ncombo4=350-390MHz\n"
                        "\n[list1_tx]\nlist2now=-1\nlist2count=0\n"
                        "\n[list2_rx]\nlist3now=-1\nlist3count=0\n"
                        "\n[list2_tx]\nlist4now=-1\nlist4count=0\n"
                        "\n[extra]\nanswer=42\n"));
}

// The file shares its code page with the channel files: GBK. What the
// program does not own goes back byte for byte, even bytes that are not GBK.
void SettingsFileTest::gbkTextAndForeignBytes()
{
    const QString path = m_dir.filePath(QStringLiteral("gbk.ini"));
    // The trailing bytes are the GBK form of the Chinese word shown in the comment, so the read
    // must turn them into that text.
    const QByteArray band = "400-470\xc6\xb5\xb6\xce"; // "400-470频段"
    const QByteArray foreign = "; \xb1\xb8\xd7\xa2\r\n" // "; 备注"
                               "[open]\r\ncom=2\r\n"
                               "note=\xc6\xf4\xd3\xc3\r\n"
                               "bytes=\xff\xfe\x81\r\n"
                               "combo0=\xc6\xf4\r\n"
                               "[list1_rx]\r\nlistcount=1\r\ncombo0="
        + band + "\r\nlistnow=0\r\n"
                 "[\xc6\xf4\xff]\r\n  x = \xff\r\n";
    writeFile(path, foreign);
    const SettingsFile file(path);
    const ShellSettings s = file.read();
    QCOMPARE(s.com, 2);
    QCOMPARE(s.bands[0].entries, QStringList{QStringLiteral("400-470频段")});

    const Error error = file.write(s);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    // The rewrite uses the file's CRLF line ends, including for lines it adds. Unknown keys,
    // values and the section name with non-GBK bytes go back unchanged, and combo0 in [open] is
    // kept as an unknown key there.
    QCOMPARE(fileBytes(path),
             "; \xb1\xb8\xd7\xa2\r\n"
             "\r\n[open]\r\ncom=2\r\ncommode=13\r\nskin=1\r\nnote=\xc6\xf4\xd3\xc3\r\nbytes=\xff\xfe\x81\r\ncombo0=\xc6\xf4\r\n"
             "\r\n[list1_rx]\r\nlistnow=0\r\nlistcount=1\r\ncombo0="
                 + band
                 + "\r\n"
                   "\r\n[list1_tx]\r\nlist2now=-1\r\nlist2count=0\r\n"
                   "\r\n[list2_rx]\r\nlist3now=-1\r\nlist3count=0\r\n"
                   "\r\n[list2_tx]\r\nlist4now=-1\r\nlist4count=0\r\n"
                   "\r\n[\xc6\xf4\xff]\r\n  x = \xff\r\n");

    // The band text goes into a channel file as the same bytes.
    RadioConfig config;
    config.setListEntries(ListId::BAND_Rx, s.bands[0].entries);
    config.setList(ListId::BAND_Rx, s.bands[0].position);
    const QString channelFile = m_dir.filePath(QStringLiteral("gbk.t06"));
    const Error saved = ChannelFile::save(config, channelFile);
    QVERIFY2(saved.ok(), qPrintable(saved.text()));
    QCOMPARE(fileBytes(channelFile).split('\n').at(3), "BAND_Rx " + band + "\r");
}

void SettingsFileTest::locate()
{
    const QString exeDir = m_dir.filePath(QStringLiteral("exe"));
    const QString userDir = m_dir.filePath(QStringLiteral("user"));
    QVERIFY(QDir().mkpath(exeDir));

    // When the executable's folder exists, the file is read from and written to that folder.
    const SettingsFile beside = SettingsFile::locate(exeDir, userDir);
    QCOMPARE(beside.readPath(), exeDir + QStringLiteral("/myini.ini"));
    QCOMPARE(beside.writePath(), beside.readPath());

    // An executable directory that cannot take the file sends it to the user's directory.
    const QString missingDir = m_dir.filePath(QStringLiteral("missing"));
    // A missing executable folder still gives the read path there, but writes go to the user
    // folder.
    const SettingsFile moved = SettingsFile::locate(missingDir, userDir);
    QCOMPARE(moved.readPath(), missingDir + QStringLiteral("/myini.ini"));
    QCOMPARE(moved.writePath(), userDir + QStringLiteral("/myini.ini"));
    ShellSettings s;
    s.com = 2;
    // userDir is never created here, so this write must create it.
    QVERIFY(moved.write(s).ok());
    const SettingsFile again = SettingsFile::locate(missingDir, userDir);
    // Once the file exists in the user folder, locate reads from there.
    QCOMPARE(again.readPath(), userDir + QStringLiteral("/myini.ini"));
    QCOMPARE(again.read().com, 2);
}

void SettingsFileTest::windowGeometryRoundTrip()
{
    const QString path = m_dir.filePath(QStringLiteral("window.ini"));
    const SettingsFile file(path);
    ShellSettings s = file.read();
    QVERIFY(s.windowGeometry.isEmpty());
    // The explicit length of 9 keeps the embedded zero byte, which would end a plain C-string
    // literal; the bytes also include a newline and '=', which the stored form must survive.
    s.windowGeometry = QByteArray("\x01\xd9\xd0\xcb\x00\x03\xff\n=", 9);
    QVERIFY(file.write(s).ok());
    // The geometry is stored as Base64 in a [window] section at the end of the file.
    QVERIFY(fileBytes(path).endsWith("\n[window]\ngeometry=" + s.windowGeometry.toBase64() + "\n"));
    QCOMPARE(file.read().windowGeometry, s.windowGeometry);

    // A 2000-character value (1500 bytes once decoded) reads back as empty geometry.
    writeFile(path, "[window]\ngeometry=" + QByteArray(2000, 'A') + "\n");
    QVERIFY(file.read().windowGeometry.isEmpty());
}

// An option of ours is written once it differs from how it starts, and then
// kept up to date; a file that never had it stays without it.
void SettingsFileTest::optionKeys_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("option"); // index into options
    QTest::addColumn<bool>("initially");
    QTest::newRow("transfer log") << QByteArray("transferlog") << 0 << false;
    QTest::newRow("verify after writing") << QByteArray("verify") << 1 << true;
    QTest::newRow("backup before writing") << QByteArray("backupfirst") << 2 << false;
}

void SettingsFileTest::optionKeys()
{
    QFETCH(QByteArray, key);
    QFETCH(int, option);
    QFETCH(bool, initially);
    // The table of member pointers lets the "option" column pick which ShellSettings flag each row
    // works on.
    static constexpr bool ShellSettings::*options[] = {&ShellSettings::transferLog, &ShellSettings::verifyAfterWrite,
                                                       &ShellSettings::backupBeforeWrite};
    bool ShellSettings::*const member = options[option];
    const QString path = m_dir.filePath(QString::fromLatin1(key + ".ini"));
    const SettingsFile file(path);
    ShellSettings s = file.read();
    QCOMPARE(s.*member, initially);
    QVERIFY(file.write(s).ok());
    // Writing an option that still has its start-up value leaves its key out of the file.
    QVERIFY(!fileBytes(path).contains(key));
    s.*member = !initially;
    QVERIFY(file.write(s).ok());
    // A changed option is written as 1 or 0 directly after skin in [open].
    QVERIFY(fileBytes(path).startsWith("[open]\ncom=1\ncommode=13\nskin=1\n" + key + '=' + (initially ? '0' : '1') + '\n'));
    QCOMPARE(file.read().*member, !initially);
    s.*member = initially;
    QVERIFY(file.write(s).ok());
    // Once written, the key stays in the file even after its value goes back to the start-up one.
    QVERIFY(fileBytes(path).contains('\n' + key + '=' + (initially ? '1' : '0') + '\n'));
    QCOMPARE(file.read().*member, initially);
    // Only 1 or 0 is read; "yes" gives the start-up value.
    writeFile(path, "[open]\n" + key + "=yes\n");
    QCOMPARE(file.read().*member, initially);
}

void SettingsFileTest::recentFilesRoundTrip()
{
    const QString path = m_dir.filePath(QStringLiteral("recent.ini"));
    const SettingsFile file(path);
    ShellSettings s = file.read();
    QVERIFY(s.recentFiles.isEmpty());
    // A name GBK cannot store is left out; the rest, and the other settings, are kept.
    s.recentFiles = QStringList{QStringLiteral("/home/李/a.t06"), QString::fromUtf8("/tmp/\xF0\x9F\x93\xBB.t06"),
                                QStringLiteral("/tmp/b.t06")};
    s.com = 2;
    const Error error = file.write(s);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    // The name GBK cannot store is dropped and the rest are renumbered, so count is 2 and the keys
    // are file0 and file1.
    QVERIFY(fileBytes(path).contains("\n[recent]\ncount=2\nfile0=/home/\xc0\xee/a.t06\nfile1=/tmp/b.t06\n"));
    QCOMPARE(file.read().recentFiles, (QStringList{QStringLiteral("/home/李/a.t06"), QStringLiteral("/tmp/b.t06")}));
    QCOMPARE(file.read().com, 2);

    // The count alone decides; a list longer than the menu holds is cut.
    s.recentFiles = QStringList{QStringLiteral("/tmp/c.t06")};
    QVERIFY(file.write(s).ok());
    // A shorter list replaces the old one; earlier entries do not come back.
    QCOMPARE(file.read().recentFiles, QStringList{QStringLiteral("/tmp/c.t06")});
    QByteArray many = "[recent]\ncount=99\n";
    for (int n = 0; n < 20; ++n)
        many += "file" + QByteArray::number(n) + "=/f" + QByteArray::number(n) + "\n";
    writeFile(path, many);
    // A count of 99 with 20 entries is cut to MaxRecentFiles.
    QCOMPARE(file.read().recentFiles.size(), SettingsFile::MaxRecentFiles);
}

void SettingsFileTest::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("detail");
    // The limit case must report FileSizeLimit::reason() as its detail.
    QTest::newRow("write fails part-way") << true << QString() << FileSizeLimit::reason();
    QTest::newRow("value GBK cannot store")
        << false << QStringLiteral("/dev/tty\U0001F600")
        << QStringLiteral("[open] port: \"\U0001F600\" (U+1F600) cannot be stored in the GBK code page");
}

void SettingsFileTest::failedWriteKeepsTheOldFile()
{
    QFETCH(bool, diskFull);
    QFETCH(QString, port);
    QFETCH(QString, detail);
    const QString path = m_dir.filePath(QStringLiteral("full.ini"));
    const QByteArray before = "[open]\ncom=2\n";
    writeFile(path, before);
    const SettingsFile file(path);
    ShellSettings s = file.read();
    s.port = port;
    // 400 band entries make the file larger than the 4096-byte limit used in the first row.
    s.bands[0].entries = QStringList(400, QStringLiteral("400-470MHz"));

    // The optional lets only the first row set a limit and ends it before the file is read back.
    std::optional<FileSizeLimit> limit;
    if (diskFull)
        limit.emplace(4096);
    const Error error = file.write(s);
    limit.reset();
    QCOMPARE(error.code, ErrorCode::FileWrite);
    QCOMPARE(error.where, path);
    QCOMPARE(error.detail, detail);
    // In both rows the file must still hold the earlier two lines exactly.
    QCOMPARE(fileBytes(path), before);
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "SettingsFile_test.moc"
