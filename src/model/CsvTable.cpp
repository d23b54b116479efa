/*
 * Reads and writes CSV text. decodeText turns file bytes into text, parse splits that text into
 * records that carry their line numbers, and line and encode build text back from fields. parse is
 * a single pass over the characters that switches between a quoted and an unquoted state.
 * decodeText and parse write their output argument only on success, so after a failure the
 * caller's old value is kept.
 */
#include "CsvTable.h"

#include "model/GbkText.h"

#include <QStringDecoder>

namespace {

constexpr QChar Quote = QLatin1Char('"');
constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

// Quoting is needed for the separator, a quote, CR or LF, and for a field that starts or ends with
// whitespace. An empty field stays unquoted and is written as nothing.
bool needsQuotes(const QString &field, QChar separator)
{
    for (const QChar c : field) {
        if (c == separator || c == Quote || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    // Many readers trim unquoted fields.
    return !field.isEmpty() && (field.front().isSpace() || field.back().isSpace());
}

} // namespace

bool CsvRecord::isBlank() const
{
    for (const QString &f : fields) {
        if (!f.trimmed().isEmpty())
            return false;
    }
    return true;
}

Error CsvTable::decodeText(const QByteArray &bytes, QString *text)
{
    QByteArrayView data(bytes);
    const bool bom = data.startsWith(Utf8Bom);
    if (bom)
        data = data.sliced(3);
    // Stateless means the whole text is decoded in one call, and hasError then reports any invalid
    // sequence anywhere in it.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8.decode(data);
    if (!utf8.hasError()) {
        *text = decoded;
        return {};
    }
    // Once a byte-order mark is present, invalid UTF-8 is an error and GBK is not tried.
    if (bom)
        return {ErrorCode::FileFormat, QString(), QStringLiteral("the text starts as UTF-8 but is not valid UTF-8")};
    if (decodeGbk(data, &decoded).failed())
        return {ErrorCode::FileFormat, QString(), QStringLiteral("the text is neither UTF-8 nor GBK")};
    *text = decoded;
    return {};
}

Error CsvTable::parse(QStringView text, QVector<CsvRecord> *records, QChar separator)
{
    QVector<CsvRecord> parsed;
    // A record keeps the line it starts on. The line count rises at every line break, including
    // breaks inside quoted fields, so a record that follows a multi-line field still gets its true
    // line.
    CsvRecord record{1, {}};
    QString field;
    int line = 1;
    bool recordStarted = false; // anything seen since the record began
    bool atFieldStart = true;
    bool inQuotes = false;
    int quoteLine = 0;

    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        // CR LF is one line end: the CR is skipped and the LF that follows ends the record, while
        // a lone CR or a lone LF ends it by itself. Inside quotes the same rule makes CR LF count
        // as one line.
        const bool crlf = c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n');
        const bool lineBreak = c == QLatin1Char('\n') || (c == QLatin1Char('\r') && !crlf);
        if (inQuotes) {
            if (c == Quote) {
                if (i + 1 < size && text[i + 1] == Quote) {
                    field += Quote;
                    ++i;
                } else {
                    inQuotes = false;
                }
                continue;
            }
            if (lineBreak)
                ++line;
            field += c;
            continue;
        }
        if (crlf)
            continue; // the LF ends the record
        if (lineBreak) {
            // A line that held nothing gives no record. A line of bare separators does give one,
            // and isBlank tells such a record apart.
            if (recordStarted) {
                record.fields << field;
                parsed << record;
            }
            ++line;
            record = CsvRecord{line, {}};
            field.clear();
            recordStarted = false;
            atFieldStart = true;
            continue;
        }
        recordStarted = true;
        if (c == separator) {
            record.fields << field;
            field.clear();
            atFieldStart = true;
            continue;
        }
        // A quote inside an unquoted field, or after a closing quote, is kept as text.
        if (c == Quote && atFieldStart) {
            // For the line a,"x""y" the fields are a and x"y, because a doubled quote inside the
            // quotes becomes one quote.
            inQuotes = true;
            quoteLine = line;
        } else {
            field += c;
        }
        atFieldStart = false;
    }
    if (inQuotes)
        return {ErrorCode::FileFormat, QStringLiteral("line %1").arg(quoteLine),
                QStringLiteral("a quoted field is never closed")};
    // Text that does not end in a line break closes its last record here.
    if (recordStarted) {
        record.fields << field;
        parsed << record;
    }
    *records = parsed;
    return {};
}

QString CsvTable::line(const QStringList &fields, QChar separator)
{
    QString text;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        const QString &field = fields.at(i);
        if (needsQuotes(field, separator)) {
            QString escaped = field;
            escaped.replace(Quote, QStringLiteral("\"\""));
            // Inner quotes are doubled, so the field a"b is written as "a""b".
            text += Quote + escaped + Quote;
        } else {
            text += field;
        }
    }
    return text;
}

QByteArray CsvTable::encode(const QVector<QStringList> &records, QChar separator)
{
    QString text;
    for (const QStringList &fields : records)
        text += line(fields, separator) + QStringLiteral("\r\n");
    // No byte-order mark is written, and every line, the last one included, ends in CR LF.
    return text.toUtf8();
}
