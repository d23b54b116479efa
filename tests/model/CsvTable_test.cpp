/*
 * Exercises CsvTable from bytes to records and back. decodeText picks UTF-8 or GBK and refuses
 * bytes that fit neither; parse splits text into records tagged with the line each one starts on;
 * line quotes a field only where needed; encode followed by decodeText and parse must give back
 * the same fields. Parse results pass through parsed and shown, so each data row compares one
 * string list such as "1:a|b", which a failure prints readably.
 */
#include "model/CsvTable.h"

#include <QStringEncoder>
#include <QtTest>

namespace {

// Logs a parse error instead of failing and returns whatever the vector holds, so a refused text
// shows up as a list mismatch with the error text printed just above it.
QVector<CsvRecord> parsed(const QString &text, QChar separator = QLatin1Char(','))
{
    QVector<CsvRecord> records;
    const Error e = CsvTable::parse(text, &records, separator);
    if (e.failed())
        qWarning("%s", qPrintable(e.text()));
    return records;
}

// Records as "line:field|field" strings, easy to compare and to read in a failure.
QStringList shown(const QVector<CsvRecord> &records)
{
    QStringList out;
    for (const CsvRecord &r : records)
        out << QStringLiteral("%1:%2").arg(r.line).arg(r.fields.join(QLatin1Char('|')));
    return out;
}

} // namespace

class CsvTableTest : public QObject {
    Q_OBJECT
private slots:
    void decodesUtf8AndGbk_data();
    void decodesUtf8AndGbk();
    void refusesTextInNeitherCode_data();
    void refusesTextInNeitherCode();
    void parse_data();
    void parse();
    void unclosedQuoteNamesItsLine();
    void writeQuotesWhereNeeded_data();
    void writeQuotesWhereNeeded();
    void writtenRecordsReadBack();
};

void CsvTableTest::decodesUtf8AndGbk_data()
{
    const QString text = QStringLiteral("Name\r\n中继台,é\r\n");
    QStringEncoder gbk("GBK");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("UTF-8") << text.toUtf8() << text;
    // The byte order mark is dropped: the expected text carries none.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << text;
    QTest::newRow("GBK") << QByteArray(gbk.encode(text)) << text;
    QTest::newRow("ASCII") << QByteArray("a,b\n") << QStringLiteral("a,b\n");
    QTest::newRow("empty") << QByteArray() << QString();
}

void CsvTableTest::decodesUtf8AndGbk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    // A placeholder, so the comparison proves decodeText writes its result, even for empty input,
    // rather than leaving the string as it was.
    QString text = QStringLiteral("untouched");
    QVERIFY(CsvTable::decodeText(bytes, &text).ok());
    QCOMPARE(text, expected);
}

void CsvTableTest::refusesTextInNeitherCode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bytes of neither") << QByteArray("Name\n\x81 \n");
    // A UTF-8 mark followed by bytes that are not UTF-8 is refused, not retried as GBK.
    QTest::newRow("UTF-8 mark over GBK text") << QByteArray("\xEF\xBB\xBF\xD6\xD0");
    // Qt's GBK decoder would take FF for a private character instead of failing.
    QTest::newRow("a byte no code has") << QByteArray("Name\nA\xFF\n");
}

void CsvTableTest::refusesTextInNeitherCode()
{
    QFETCH(QByteArray, bytes);
    QString text;
    QCOMPARE(CsvTable::decodeText(bytes, &text).code, ErrorCode::FileFormat);
}

void CsvTableTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    auto row = [](const char *name, const char *text, const QStringList &expected) {
        QTest::newRow(name) << QString::fromUtf8(text) << expected;
    };
    row("LF", "a,b\nc,d\n", {"1:a|b", "2:c|d"});
    row("CR LF", "a,b\r\nc,d\r\n", {"1:a|b", "2:c|d"});
    row("CR", "a,b\rc,d", {"1:a|b", "2:c|d"});
    row("no final line end", "a,b\nc,d", {"1:a|b", "2:c|d"});
    row("blank lines are no records", "a\n\n\nb\n", {"1:a", "4:b"});
    // Every separator starts a field, so ",a,," gives four fields, the last two empty.
    row("empty fields", ",a,,\n", {"1:|a||"});
    row("quoted separator", "\"a,b\",c\n", {"1:a,b|c"});
    row("doubled quote", "\"say \"\"hi\"\"\",x\n", {"1:say \"hi\"|x"});
    row("quoted line breaks", "\"two\r\nlines\",x\nnext\n", {"1:two\r\nlines|x", "3:next"});
    row("quoted empty field", "\"\",x\n", {"1:|x"});
    // Two quotes alone make one empty field and so a record, unlike a blank line.
    row("lone quoted empty field", "\"\"\n", {"1:"});
    row("quote inside a field is text", "ab\"c,d\n", {"1:ab\"c|d"});
    // A quote opens a quoted field only at the field's start; text after the closing quote is
    // appended, so "ab"c gives abc.
    row("text after a closing quote", "\"ab\"c,d\n", {"1:abc|d"});
    row("spaces kept", " a , b \n", {"1: a | b "});
}

void CsvTableTest::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(shown(parsed(text)), expected);
}

void CsvTableTest::unclosedQuoteNamesItsLine()
{
    QVector<CsvRecord> records{CsvRecord{1, {QStringLiteral("kept")}}};
    const Error e = CsvTable::parse(QStringLiteral("a,b\nc,\"never\nclosed,d\n"), &records);
    QCOMPARE(e.code, ErrorCode::FileFormat);
    // The location is the line on which the unclosed quote opened, not the last line of the text.
    QCOMPARE(e.where, QStringLiteral("line 2"));
    QCOMPARE(records.size(), 1); // untouched
}

void CsvTableTest::writeQuotesWhereNeeded_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringList{"1", "REPEAT", "438.500000"} << ","
                           << "1,REPEAT,438.500000";
    QTest::newRow("comma") << QStringList{"a,b", "c"} << ","
                           << "\"a,b\",c";
    QTest::newRow("quote") << QStringList{"say \"hi\""} << ","
                           << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << QStringList{"two\nlines"} << ","
                                << "\"two\nlines\"";
    // Leading or trailing spaces get quotes too, though parse keeps unquoted spaces, as the
    // "spaces kept" row shows.
    QTest::newRow("surrounding space") << QStringList{" a", "b "} << ","
                                       << "\" a\",\"b \"";
    QTest::newRow("empty fields") << QStringList{"", "", ""} << ","
                                  << ",,";
    // Quoting follows the separator passed in: with a tab, the comma stays bare and the tab inside
    // a field is quoted.
    QTest::newRow("tab separated") << QStringList{"a,b", "c\td"} << "\t"
                                   << "a,b\t\"c\td\"";
}

void CsvTableTest::writeQuotesWhereNeeded()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(CsvTable::line(fields, separator.at(0)), expected);
}

void CsvTableTest::writtenRecordsReadBack()
{
    const QVector<QStringList> records = {
        {"Location", "Name", "Comment"},
        {"1", "A,B", "say \"hi\"\r\non two lines"},
        {"2", " padded ", ""},
        {"3", "中继", "\""},
    };
    // The checks below show comma separators and CR LF line ends, including after the last record.
    const QByteArray bytes = CsvTable::encode(records);
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(bytes.startsWith("Location,Name,Comment\r\n1,"));
    QString text;
    // The encoded bytes must survive decodeText's choice between UTF-8 and GBK, with Chinese text
    // among them.
    QVERIFY(CsvTable::decodeText(bytes, &text).ok());
    QVector<QStringList> back;
    for (const CsvRecord &r : parsed(text))
        back << r.fields;
    // Every field, including the embedded separator, doubled quote, CR LF, padding, empty field
    // and lone quote, must come back unchanged.
    QCOMPARE(back, records);
}

QTEST_GUILESS_MAIN(CsvTableTest)
#include "CsvTable_test.moc"
