/*
 * Tests ChannelFile, which saves a RadioConfig as a GBK text file in a fixed line layout (a header
 * line, settings lines, then one line per channel, each ending in CRLF) and opens such a file back
 * into a configuration. The helpers build configurations with values spread over every field
 * (fill), report the first difference between two (difference), and split a saved file into lines
 * or join them back (savedLines, joined), so a test can alter single lines. The cases cover exact
 * line forms, save-open round trips with three sets of value words, band text handling, lenient
 * channel lines, refused files that must leave the target untouched with a precise error, and
 * saves that fail while the old file stays intact.
 */
#include "../support/TestFiles.h"
#include "file/ChannelFile.h"
#include "model/RadioConfig.h"
#include "../support/FileSizeLimit.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The single band entry used wherever the band lists must match a saved file.
const QStringList OneBand{QStringLiteral("400-470MHz")};
// Every saved line ends with this pair, including the last.
const QByteArray Crlf("\r\n");

ValueTexts englishWords()
{
    return {"OFF", "ON", "High", "Low", "Wide", "Narrow", "Comp", "scrambler"};
}

// A second non-ASCII word set; the round trip checks that its characters come back byte for byte.
ValueTexts traditionalWords()
{
    return {QStringLiteral("關閉"), QStringLiteral("開啟"), QStringLiteral("高功率"), QStringLiteral("低功率"),
            QStringLiteral("寬帶"), QStringLiteral("窄帶"), QStringLiteral("壓擴"), QStringLiteral("擾頻")};
}

// The receive and transmit band lists for both bands, all set alike.
const ListId bandLists[] = {ListId::BAND_Rx, ListId::BAND_Tx, ListId::BAND_Rx1, ListId::BAND_Tx1};

// Sets the entries only; the positions stay where they were.
void setBandEntries(RadioConfig &config, const QStringList &entries)
{
    for (ListId id : bandLists)
        config.setListEntries(id, entries);
}

// Every band list holding and showing "400-470MHz".
void setOneBand(RadioConfig &config)
{
    setBandEntries(config, OneBand);
    // Position 0 selects the one entry, so every band list shows it.
    for (ListId id : bandLists)
        config.setList(id, 0);
}

// A configuration with every settings field moved away from its start-up
// value (as far as the rules let it) and channels of every kind; `seed`
// varies the values.
void fill(RadioConfig &config, int seed, const ValueTexts &w)
{
    // The value texts are set first, so the channel words taken from w below belong to the
    // configuration's own set.
    config.setValueTexts(w);
    // Three band entries, so the band positions chosen below vary with the seed.
    setBandEntries(config, {QStringLiteral("400-470MHz"), QStringLiteral("136-174MHz"), QStringLiteral("350-390MHz")});
    for (int i = 0; i < countOf<SwitchId>(); ++i)
        config.setSwitch(SwitchId(i), (i + seed) % 2 == 0);
    for (int i = 0; i < countOf<ListId>(); ++i) {
        const ListField &list = config.list(ListId(i));
        // Wraps within the list's entries; for example, a two-entry list at position 0 with seed 3
        // and index 1 goes to (0 + 3 + 1 + 1) % 2 = 1.
        config.setList(ListId(i), (list.position + seed + i + 1) % int(list.entries.size()));
    }
    // APO is set on its own to seed % 16, which is why the data rows for seeds 10 to 15 name APO
    // 10 to 15 and seed 17 names APO 1.
    config.setList(ListId::APO, seed % 16);
    for (int i = 0; i < countOf<NumberId>(); ++i) {
        const SettingsField &def = numberSpec(NumberId(i));
        // Keeps each number on its step and above its minimum; for example, seed 4 gives the
        // minimum plus two increments.
        config.setNumber(NumberId(i), def.minimum + def.increment * (seed % 3 + 1));
    }
    for (int i = 0; i < countOf<TextId>(); ++i) {
        if (TextId(i) != TextId::Password)
            config.setText(TextId(i), QString::number(seed * 100 + i) + QStringLiteral("*#"));
    }
    // A text with a space inside, which the line format must carry intact.
    config.setText(TextId::OpenMsgNam, QStringLiteral("HI %1").arg(seed));

    const QString tones[] = {w.OffText, QStringLiteral("67.0"), QStringLiteral("D023N"), QStringLiteral("D754I")};
    for (int n = 1; n <= ChannelCount; ++n) {
        // Every ninth channel, counted from the seed, is cleared; any seed differing by 9 clears
        // the same channels.
        if ((n + seed) % 9 == 0) {
            config.clearChannel(n);
            continue;
        }
        ChannelRecord r;
        // Whole MHz from 400 to 469, then five zero-padded decimals; for example, n = 1 with seed
        // 10 gives "411.00625".
        r[RxFreq] = QStringLiteral("%1.%2").arg(400 + (n + seed) % 70).arg(n * 625 % 100000, 5, 10, QLatin1Char('0'));
        r[RxTone] = tones[n % 4];
        // Every fifth channel has no transmit frequency, so an empty field inside a filled line is
        // covered.
        r[TxFreq] = n % 5 == 0 ? QString() : r[RxFreq];
        r[TxTone] = tones[(n + seed) % 4];
        r[Power] = n % 2 ? w.HighText : w.LowText;
        r[Bandwidth] = n % 3 ? w.WideText : w.NarrowText;
        r[ScanAdd] = n % 4 ? w.OnText : w.OffText;
        r[DtmfOn] = n % 6 ? w.OffText : w.OnText;
        r[PttIdOn] = n % 7 ? w.OffText : w.OnText;
        r[Alias] = n % 4 ? QStringLiteral(" C %1 ").arg(n) : QString();
        r[TailElim] = n % 2 ? w.OnText : w.OffText;
        r[Vox] = n % 3 ? w.OffText : w.OnText;
        r[BusyLock] = n % 5 ? w.OffText : w.OnText;
        r[RxCode] = QString::number(n % 266);
        r[TxCode] = QString::number((n + seed) % 266);
        // Cycles through the three voice mode words by channel number.
        r[VoiceMode] = (n % 3 == 0) ? w.OffText : (n % 3 == 1) ? w.CompText : w.ScramblerText;
        r[ShowAlias] = n % 2 ? w.OffText : w.OnText;
        config.setChannel(n, r);
    }
}

// The first difference between two configurations, or nothing.
QString difference(const RadioConfig &a, const RadioConfig &b)
{
    for (int i = 0; i < countOf<ListId>(); ++i) {
        const ListField &x = a.list(ListId(i));
        const ListField &y = b.list(ListId(i));
        if (x.entries != y.entries || x.position != y.position || x.enabled != y.enabled)
            return QStringLiteral("list %1: %2 at %3 vs %4 at %5")
                .arg(listSpec(ListId(i)).key, x.entries.join('/'))
                .arg(x.position)
                .arg(y.entries.join('/'))
                .arg(y.position);
    }
    for (int i = 0; i < countOf<SwitchId>(); ++i) {
        if (a.isOn(SwitchId(i)) != b.isOn(SwitchId(i))
            || a.switchField(SwitchId(i)).enabled != b.switchField(SwitchId(i)).enabled)
            return QStringLiteral("switch %1").arg(switchSpec(SwitchId(i)).key);
    }
    for (int i = 0; i < countOf<NumberId>(); ++i) {
        if (a.number(NumberId(i)) != b.number(NumberId(i)))
            return QStringLiteral("number %1: %2 vs %3")
                .arg(numberSpec(NumberId(i)).key)
                .arg(a.number(NumberId(i)))
                .arg(b.number(NumberId(i)));
    }
    for (int i = 0; i < countOf<TextId>(); ++i) {
        const TextField &x = a.textField(TextId(i));
        const TextField &y = b.textField(TextId(i));
        if (x.text != y.text || x.enabled != y.enabled)
            return QStringLiteral("text %1: '%2' vs '%3'").arg(textSpec(TextId(i)).key, x.text, y.text);
    }
    for (int n = 1; n <= ChannelCount; ++n) {
        if (a.channel(n) != b.channel(n))
            return QStringLiteral("channel %1: %2 vs %3")
                .arg(n)
                .arg(QStringList(a.channel(n).fields.begin(), a.channel(n).fields.end()).join('|'))
                .arg(QStringList(b.channel(n).fields.begin(), b.channel(n).fields.end()).join('|'));
    }
    return {};
}

// Fills fields in order from the first; any field past the given list keeps ChannelRecord's
// default.
ChannelRecord record(const QStringList &fields)
{
    ChannelRecord r;
    for (int i = 0; i < fields.size(); ++i)
        r.fields[size_t(i)] = fields.at(i);
    return r;
}

// The file lines of a saved configuration, for tests that alter some of them.
QList<QByteArray> savedLines(const RadioConfig &config, const QString &path)
{
    // A failed save stops the run, since the callers cannot work without the lines.
    if (const Error error = ChannelFile::save(config, path); error.failed())
        qFatal("%s", qPrintable(error.text()));
    // The final CRLF leaves one empty piece after the last LF, which is dropped; each remaining
    // line loses its CR.
    QList<QByteArray> lines = fileBytes(path).split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

// Rebuilds a file from lines, ending every line in CRLF just as save does.
QByteArray joined(const QList<QByteArray> &lines) { return lines.join(Crlf) + Crlf; }

} // namespace

using Lines = QList<QByteArray>;
using Records = QList<ChannelRecord>;
// Lets the data tables carry these types as QFETCH columns.
Q_DECLARE_METATYPE(ValueTexts)
Q_DECLARE_METATYPE(ChannelRecord)

class ChannelFileTest : public QObject {
    Q_OBJECT
private slots:
    void writesLinesInTheirForms_data();
    void writesLinesInTheirForms();
    void saveThenOpenRestoresEverything_data();
    void saveThenOpenRestoresEverything();
    void wordsOfAnotherLanguageStayAsTheyAre();
    void bandTexts_data();
    void bandTexts();
    void channelLines_data();
    void channelLines();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void failedSaveKeepsTheOldFile();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // One temporary folder serves every slot and row; files reuse names and are overwritten.
    QTemporaryDir m_dir;
};

void ChannelFileTest::writesLinesInTheirForms_data()
{
    // Each row gives a 1-based line number and the exact bytes of that line, without its CR.
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("header") << 1 << QByteArray("ORT-Kestra MEMORY CHANNEL");
    QTest::newRow("empty 2") << 2 << QByteArray();
    QTest::newRow("empty 3") << 3 << QByteArray();
    QTest::newRow("band") << 4 << QByteArray("BAND_Rx 400-470MHz");
    QTest::newRow("band 2 transmit") << 7 << QByteArray("BAND_Tx1 400-470MHz");
    // A list storing a word writes its position, then its shown text as GBK bytes.
    QTest::newRow("position of a word") << 8 << QByteArray("APO 0 \xbd\xfb\xd3\xc3");
    // The shown text may itself contain a space, so the position is found as the first number
    // after the key.
    QTest::newRow("position with a space in its text") << 12 << QByteArray("MR freq./MR CH 1 MR freq.");
    QTest::newRow("position with unit") << 14 << QByteArray("TOT 3 3\xb7\xd6\xd6\xd3");
    QTest::newRow("switch off") << 16 << QByteArray("Exp Freq. 0");
    QTest::newRow("switch on") << 18 << QByteArray("Beep 1");
    QTest::newRow("empty text") << 25 << QByteArray("OPEN MSG NAM ");
    QTest::newRow("empty 29") << 29 << QByteArray();
    QTest::newRow("number") << 30 << QByteArray("Digit Time 100");
    QTest::newRow("zero") << 34 << QByteArray("*&#Delay 0");
    QTest::newRow("text") << 39 << QByteArray("BOT 12345");
    QTest::newRow("call list row") << 41 << QByteArray("Call0 1000");
    QTest::newRow("empty call list row") << 50 << QByteArray("Call9 ");
    QTest::newRow("stun type") << 60 << QByteArray("Stun Type 1 \xd2\xa3\xd4\xce");
    QTest::newRow("side key") << 61 << QByteArray("Key Assignment1 2 DTFM");
    QTest::newRow("password switch") << 66 << QByteArray("mima enabl 0");
    QTest::newRow("empty 67") << 67 << QByteArray();
    QTest::newRow("empty 68") << 68 << QByteArray();
    QTest::newRow("example channel")
        << 69
        << QByteArray("CH001 | 438.50000 | 67.0 | 438.50000 | 67.0 | \xb8\xdf\xb9\xa6\xc2\xca | \xbf\xed\xb4\xf8 | "
                      "\xc6\xf4\xd3\xc3 | \xbd\xfb\xd3\xc3 | \xbd\xfb\xd3\xc3 | ABC | \xc6\xf4\xd3\xc3 | "
                      "\xbd\xfb\xd3\xc3 | \xbd\xfb\xd3\xc3 | 2 | 2 | \xbd\xfb\xd3\xc3 | \xbd\xfb\xd3\xc3 | ");
    // Each of the 17 fields is preceded by a separator and one more ends the line, so an empty
    // channel has 18.
    QTest::newRow("empty channel") << 73 << QByteArray("CH005") + QByteArray(" | ").repeated(18);
    // The channel lines run from 69 to 267, one for each of the 199 channels.
    QTest::newRow("last channel") << 267 << QByteArray("CH199") + QByteArray(" | ").repeated(18);
}

void ChannelFileTest::writesLinesInTheirForms()
{
    QFETCH(int, line);
    QFETCH(QByteArray, expected);

    RadioConfig config;
    config.setValueTexts(ValueTexts::simplifiedChinese());
    setOneBand(config);
    const ValueTexts w = ValueTexts::simplifiedChinese();
    config.setChannel(1, record({"438.50000", "67.0", "438.50000", "67.0", w.HighText, w.WideText, w.OnText, w.OffText,
                                 w.OffText, "ABC", w.OnText, w.OffText, w.OffText, "2", "2", w.OffText, w.OffText}));

    const QString file = path(QStringLiteral("forms.t06"));
    QVERIFY(ChannelFile::save(config, file).ok());
    const QByteArray bytes = fileBytes(file);
    // Every line, the last included, ends in CRLF: 267 LFs and 267 CRLFs mean no bare LF anywhere.
    QVERIFY(bytes.endsWith(Crlf));
    QCOMPARE(int(bytes.count('\n')), 267);
    QCOMPARE(int(bytes.count(Crlf)), 267);
    // Splitting on LF leaves each line's CR in place, hence the added '\r'.
    QCOMPARE(bytes.split('\n').at(line - 1), expected + '\r');
}

void ChannelFileTest::saveThenOpenRestoresEverything_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<ValueTexts>("words");

    // Each row name gives the APO position that fill derives from its seed.
    QTest::newRow("APO 10, Simplified Chinese") << 10 << ValueTexts::simplifiedChinese();
    QTest::newRow("APO 11, Traditional Chinese") << 11 << traditionalWords();
    QTest::newRow("APO 12, English") << 12 << englishWords();
    QTest::newRow("APO 13, Traditional Chinese") << 13 << traditionalWords();
    QTest::newRow("APO 14, Simplified Chinese") << 14 << ValueTexts::simplifiedChinese();
    QTest::newRow("APO 15, English") << 15 << englishWords();
    QTest::newRow("APO 1") << 17 << ValueTexts::simplifiedChinese();
}

void ChannelFileTest::saveThenOpenRestoresEverything()
{
    QFETCH(int, seed);
    QFETCH(ValueTexts, words);

    RadioConfig source;
    fill(source, seed, words);
    const QString file = path(QStringLiteral("round.t06"));
    Error error = ChannelFile::save(source, file);
    QVERIFY2(error.ok(), qPrintable(error.text()));

    // Other values everywhere, but empty where the source is empty: an empty
    // channel line leaves a channel's hidden fields as they were.
    RadioConfig target;
    // A seed 9 higher clears exactly the same channels but sets different values everywhere else.
    fill(target, seed + 9, words);
    QVERIFY(!difference(source, target).isEmpty());
    error = ChannelFile::open(target, file);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    const QString diff = difference(source, target);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // After an open the caption gains the receive band's shown text in brackets.
    QCOMPARE(target.caption(), QStringLiteral("ORT-Kestra    [%1]").arg(source.list(ListId::BAND_Rx).shownText()));

    // Every word, Chinese ones included, reads back byte for byte.
    const QString again = path(QStringLiteral("again.t06"));
    QVERIFY(ChannelFile::save(target, again).ok());
    // Saving the opened configuration must reproduce the first file exactly.
    QCOMPARE(fileBytes(again), fileBytes(file));
}

void ChannelFileTest::wordsOfAnotherLanguageStayAsTheyAre()
{
    RadioConfig english;
    english.setValueTexts(englishWords());
    english.setChannel(1, record({"438.50000", "OFF", "438.50000", "OFF", "High", "Wide", "ON", "OFF", "OFF", "",
                                  "ON", "OFF", "OFF", "0", "0", "OFF", "OFF"}));
    const QString file = path(QStringLiteral("english.t06"));
    QVERIFY(ChannelFile::save(english, file).ok());

    RadioConfig chinese;
    chinese.setValueTexts(ValueTexts::simplifiedChinese());
    QVERIFY(ChannelFile::open(chinese, file).ok());
    // Words that are not the target's value texts are stored as written, not translated, and the
    // target keeps its own value texts.
    QCOMPARE(chinese.channel(1), english.channel(1));
    QCOMPARE(chinese.valueTexts(), ValueTexts::simplifiedChinese());
}

void ChannelFileTest::bandTexts_data()
{
    QTest::addColumn<QByteArray>("bandLine");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("position");

    const QStringList appended{QStringLiteral("400-470MHz"), QStringLiteral("136-174MHz")};
    QTest::newRow("in the list") << QByteArray("BAND_Rx 400-470MHz") << OneBand << 0;
    // A band text missing from the list is appended and selected.
    QTest::newRow("missing: appended") << QByteArray("BAND_Rx 136-174MHz") << appended << 1;
    // A band text is cut to its first ten characters before lookup, so "400-470MHz UHF" matches
    // entry 0, and "136-174MHzVHF" becomes "136-174MHz", appended at 1.
    QTest::newRow("cut to ten characters") << QByteArray("BAND_Rx 400-470MHz UHF") << OneBand << 0;
    QTest::newRow("cut, then appended") << QByteArray("BAND_Rx 136-174MHzVHF") << appended << 1;
    // The shown text does not change, yet the caption takes the band form.
    QTest::newRow("empty") << QByteArray("BAND_Rx ") << QStringList{QStringLiteral("400-470MHz"), QString()} << 1;
}

void ChannelFileTest::bandTexts()
{
    QFETCH(QByteArray, bandLine);
    QFETCH(QStringList, entries);
    QFETCH(int, position);

    RadioConfig source;
    setOneBand(source);
    const QString file = path(QStringLiteral("band.t06"));
    Lines lines = savedLines(source, file);
    lines[3] = bandLine;
    writeFile(file, joined(lines));

    RadioConfig target;
    setBandEntries(target, OneBand);
    // Before any open, the caption has no band part.
    QCOMPARE(target.caption(), QStringLiteral("ORT-Kestra"));
    // A second open of the same file must not append the band text again.
    for (int pass = 1; pass <= 2; ++pass) {
        const Error error = ChannelFile::open(target, file);
        QVERIFY2(error.ok(), qPrintable(error.text()));
        QCOMPARE(target.list(ListId::BAND_Rx).entries, entries);
        QCOMPARE(target.position(ListId::BAND_Rx), position);
        QCOMPARE(target.caption(), QStringLiteral("ORT-Kestra    [%1]").arg(entries.at(position)));
    }
}

void ChannelFileTest::channelLines_data()
{
    QTest::addColumn<Lines>("channelLines");
    QTest::addColumn<Records>("expected"); // channels 1 to 3 after the open

    const ValueTexts w = ValueTexts::simplifiedChinese();
    const QByteArray on = "\xc6\xf4\xd3\xc3";
    const QByteArray off = "\xbd\xfb\xd3\xc3";
    // What channels 1 to 3 hold before the open: a hidden part of their own.
    const ChannelRecord hiddenOnly = record({"", "", "", "", "", "", "", "", "", "", w.OnText, w.OnText, w.OffText,
                                             "7", "9", w.CompText, w.OnText});
    // "H" and "W" are not value words, yet they read back as written.
    const QByteArray full = "CH001 | 145.00000 | 67.0 | 145.60000 | D023N | H | W | " + on + " | " + off + " | " + off
        + " | AB | " + off + " | " + off + " | " + on + " | 1 | 53 | " + off + " | " + on + " | ";
    const ChannelRecord fullRecord = record({"145.00000", "67.0", "145.60000", "D023N", "H", "W", w.OnText, w.OffText,
                                             w.OffText, "AB", w.OffText, w.OffText, w.OnText, "1", "53", w.OffText,
                                             w.OnText});
    const QByteArray empty = "CH002" + QByteArray(" | ").repeated(18);
    // An empty receive frequency makes the line count as an empty channel, so its other fields,
    // even the stray "x", are ignored.
    const QByteArray emptyRxOnly = "CH003 |  | 67.0 | 145.60000 | D023N | H | W | " + on + " | x | x | AB | " + on
        + " | " + on + " | " + on + " | 1 | 53 | " + on + " | " + on + " | ";

    QTest::newRow("full, empty, empty receive frequency")
        << Lines{full, empty, emptyRxOnly} << Records{fullRecord, hiddenOnly, hiddenOnly};
    // Channels with no line in the file are emptied as well, down to the last channel.
    QTest::newRow("fewer channel lines") << Lines{full} << Records{fullRecord, hiddenOnly, hiddenOnly};
    QTest::newRow("no channel lines") << Lines{} << Records{hiddenOnly, hiddenOnly, hiddenOnly};
    // The label is ignored; the second line fills channel 2 even though it says CH150.
    QTest::newRow("the n-th line fills channel n, whatever its label")
        << Lines{empty, QByteArray(full).replace("CH001", "CH150")} << Records{hiddenOnly, fullRecord, hiddenOnly};
    // Fields missing from a non-empty line read as empty, including the hidden ones, which it does
    // not keep.
    QTest::newRow("missing fields read as empty")
        << Lines{"CH001 | 145.00000 | 67.0 | 145.60000 | "}
        << Records{record({"145.00000", "67.0", "145.60000"}), hiddenOnly, hiddenOnly};
    // "CH001 |" has no receive frequency field, so it counts as empty, as does the blank line.
    QTest::newRow("line too short for a receive frequency")
        << Lines{"CH001 |", ""} << Records{hiddenOnly, hiddenOnly, hiddenOnly};
}

void ChannelFileTest::channelLines()
{
    QFETCH(Lines, channelLines);
    QFETCH(Records, expected);

    RadioConfig source;
    setOneBand(source);
    const QString file = path(QStringLiteral("channels.t06"));
    Lines lines = savedLines(source, file).mid(0, 68) + channelLines;
    writeFile(file, joined(lines));

    RadioConfig target;
    const ValueTexts w = ValueTexts::simplifiedChinese();
    target.setValueTexts(w);
    setBandEntries(target, OneBand);
    for (int n = 1; n <= ChannelCount; ++n) {
        // The last seven values equal hiddenOnly's and the first ten differ, so clearing a channel
        // must leave exactly hiddenOnly.
        target.setChannel(n, record({"146.00000", "D754I", "146.00000", "D754I", w.LowText, w.NarrowText, w.OffText,
                                     w.OnText, w.OnText, "OLD", w.OnText, w.OnText, w.OffText, "7", "9", w.CompText,
                                     w.OnText}));
    }

    const Error error = ChannelFile::open(target, file);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(target.channel(n), expected.at(n - 1));
    // No row has a line for the last channel, so it must be cleared to hiddenOnly as well.
    QCOMPARE(target.channel(ChannelCount), expected.last());
}

void ChannelFileTest::refusedFilesChangeNothing_data()
{
    QTest::addColumn<int>("changedLine"); // 0: the file ends before `line`
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    // The expected message need only appear somewhere in the error detail.
    QTest::addColumn<QString>("message");

    QTest::newRow("header with a trailing space") << 1 << QByteArray("ORT-Kestra MEMORY CHANNEL ") << 1
                                                  << "not a channel file";
    QTest::newRow("header in another case") << 1 << QByteArray("ORT-Kestra Memory Channel") << 1
                                            << "not a channel file";
    QTest::newRow("another kind of file") << 1 << QByteArray("\x89PNG\x1a") << 1 << "not a channel file";
    QTest::newRow("empty file") << 0 << QByteArray() << 1 << "not a channel file";
    QTest::newRow("ends within the settings") << 0 << QByteArray() << 31 << "ends";
    // Even the empty line that ends the settings must be present.
    QTest::newRow("ends before its last empty line") << 0 << QByteArray() << 68 << "ends";
    QTest::newRow("position not a number") << 13 << QByteArray("Squelch x1 1") << 13
                                           << "Squelch: \"x1\" is not a list position";
    QTest::newRow("position missing") << 38 << QByteArray("PTT ID") << 38 << "PTT ID: \"\" is not a list position";
    // A huge field is quoted by its start and its length only.
    QTest::newRow("huge position") << 13 << "Squelch " + QByteArray(900000, '7') + "x" << 13
                                   << "Squelch: \"" + QString(40, '7') + "...\" (900001 characters) is not a list position";
    QTest::newRow("position beyond its list") << 9 << QByteArray("scankind 99 TO") << 9
                                              << "scankind: position 99 is outside its list (0 to 1)";
    QTest::newRow("negative position") << 11 << QByteArray("VFO/MR -5") << 11
                                       << "VFO/MR: position -5 is outside its list (0 to 1)";
    // The last APO position is 15, so 16 is one past the end.
    QTest::newRow("one past the last APO") << 8 << QByteArray("APO 16") << 8 << "APO: position 16 is outside";
    // Without a language pack the side-key lists have seven entries.
    QTest::newRow("one past the last side key") << 65 << QByteArray("Key Assignment5 7") << 65
                                                << "Key Assignment5: position 7 is outside its list (0 to 6)";
    QTest::newRow("number not a number") << 30 << QByteArray("Digit Time fast") << 30
                                         << "Digit Time: \"fast\" is not a number";
    QTest::newRow("huge number") << 30 << "Digit Time " + QByteArray(900000, 'f') << 30
                                 << "Digit Time: \"" + QString(40, 'f') + "...\" (900000 characters) is not a number";
    QTest::newRow("channel line not GBK text") << 100 << QByteArray("CH032 | 1\x81") << 100 << "GBK";
    QTest::newRow("a byte no GBK character starts with")
        << 25 << QByteArray("OPEN MSG NAM AB\xFF\xFE" "CD") << 25 << "byte 16 (FF) is not GBK text";
    QTest::newRow("a lead byte without its trail byte")
        << 59 << QByteArray("Stun Code 1\xB0" "2") << 59 << "bytes 12 and 13 (B0 32) are not GBK text";
}

void ChannelFileTest::refusedFilesChangeNothing()
{
    QFETCH(int, changedLine);
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, message);

    RadioConfig source;
    fill(source, 3, ValueTexts::simplifiedChinese());
    const QString file = path(QStringLiteral("refused.t06"));
    Lines lines = savedLines(source, file);
    // Either replaces one line, or cuts the file just before the line where the error should be
    // reported.
    if (changedLine > 0)
        lines[changedLine - 1] = text;
    else
        lines = lines.mid(0, line - 1);
    // An empty list writes an empty file rather than a lone CRLF.
    writeFile(file, lines.isEmpty() ? QByteArray() : joined(lines));

    RadioConfig target;
    RadioConfig untouched;
    // Two configurations filled the same way; any change made by the failed open shows up as a
    // difference between them.
    fill(target, 4, englishWords());
    fill(untouched, 4, englishWords());
    const Error error = ChannelFile::open(target, file);
    QCOMPARE(error.code, ErrorCode::FileFormat);
    QCOMPARE(error.where, file + QStringLiteral(", line %1").arg(line));
    QVERIFY2(error.detail.contains(message), qPrintable(error.detail.left(200)));
    // Bounds the detail, so even a huge bad field cannot make the message long.
    QVERIFY2(error.detail.size() <= 120, qPrintable(error.detail.left(200)));
    const QString diff = difference(untouched, target);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(target.caption(), untouched.caption());
}

void ChannelFileTest::failedSaveKeepsTheOldFile()
{
    RadioConfig config;
    fill(config, 5, traditionalWords());
    const QString file = path(QStringLiteral("kept.t06"));
    QVERIFY(ChannelFile::save(config, file).ok());
    const QByteArray before = fileBytes(file);

    // A character the code page cannot store is found before the file is touched.
    config.setText(TextId::OpenMsgNam, QStringLiteral("A\U0001F600"));
    Error error = ChannelFile::save(config, file);
    QCOMPARE(error.code, ErrorCode::FileWrite);
    QCOMPARE(error.where, file + QStringLiteral(", line 25"));
    QCOMPARE(fileBytes(file), before);
    // Only one file with "kept" in its name, hidden ones included, so no temporary file is left
    // behind.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kept")).size(), 1);

    // A write that fails part-way, as on a full disk.
    config.setText(TextId::OpenMsgNam, QStringLiteral("A"));
    {
        // The limit applies only inside this scope, so later file work runs without it.
        const FileSizeLimit limit(4096);
        error = ChannelFile::save(config, file);
    }
    QCOMPARE(error.code, ErrorCode::FileWrite);
    QCOMPARE(error.where, file);
    // The detail is the reason the size limit reports.
    QCOMPARE(error.detail, FileSizeLimit::reason());
    QCOMPARE(fileBytes(file), before);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kept")).size(), 1);

    // Its parent folders do not exist, so the save must fail with FileWrite.
    const QString nowhere = path(QStringLiteral("missing/dir/x.t06"));
    error = ChannelFile::save(config, nowhere);
    QCOMPARE(error.code, ErrorCode::FileWrite);
    QCOMPARE(error.where, nowhere);
    QVERIFY(!error.detail.isEmpty());
}

QTEST_GUILESS_MAIN(ChannelFileTest)
#include "ChannelFile_test.moc"
