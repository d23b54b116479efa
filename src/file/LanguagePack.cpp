/*
 * Loads language packs. load checks the name and the file, reads at most MaxFileBytes + 1 bytes
 * and hands them to parse, which decodes UTF-8, splits lines and fills a number-to-text table.
 * parse replaces m_texts only after every line passes, and load sets m_name only after parse
 * succeeds, so a failure leaves the pack as it was.
 */
#include "LanguagePack.h"

#include "file/FileBytes.h"
#include "file/FileLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Returns the longest prefix whose UTF-8 encoding fits in maxBytes without splitting a surrogate
// pair; for example "aé€" is 1 + 2 + 3 bytes, so with maxBytes 4 it becomes "aé".
QString cutToBytes(const QString &text, int maxBytes)
{
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
            ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
            : text.at(i).unicode();
        const int width = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + width > maxBytes)
            return text.left(i);
        bytes += width;
        // A supplementary character takes two UTF-16 units, so its low surrogate is stepped over.
        if (c >= 0x10000)
            ++i;
    }
    return text;
}

Error invalid(const QString &where, const QString &detail) { return {ErrorCode::PackInvalid, where, detail}; }

} // namespace

bool LanguagePack::isValidName(const QString &name)
{
    // The anchored pattern keeps '/', '\' and '.' out of the name, so filePath stays inside dir.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return plain.match(name).hasMatch();
}

QString LanguagePack::filePath(const QString &dir, const QString &name)
{
    return QDir(dir).filePath(name + Extension);
}

Error LanguagePack::load(const QString &dir, const QString &name)
{
    if (!isValidName(name))
        return invalid(QString(), QStringLiteral("invalid language name %1").arg(quoted(name)));
    const QString path = filePath(dir, name);
    const QFileInfo info(path);
    if (!info.exists())
        return {ErrorCode::PackMissing, path, QStringLiteral("language pack not found")};
    if (!info.isFile())
        return invalid(path, QStringLiteral("not a file"));
    QByteArray data;
    if (const Error error = readFileBytes(path, MaxFileBytes, data); error.failed())
        return invalid(path, error.detail);
    if (data.size() > MaxFileBytes)
        return invalid(path, QStringLiteral("file too large for a language pack"));
    if (const Error error = parse(data, path); error.failed())
        return error;
    m_name = name;
    return {};
}

Error LanguagePack::parse(const QByteArray &data, const QString &source)
{
    QStringDecoder decode(QStringConverter::Utf8);
    const QString content = decode(data);
    if (decode.hasError())
        return invalid(source, QStringLiteral("not valid UTF-8 text"));

    QHash<int, QString> texts;
    QHash<int, int> lineOf;
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1Char(';')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        bool isNumber = false;
        // A line without '=' or without a decimal number left of it fails; the text after the
        // first '=' is kept untrimmed, apart from a chopped CR.
        const int number = eq < 0 ? 0 : line.left(eq).trimmed().toInt(&isNumber, 10);
        if (!isNumber)
            return invalid(fileLine(source, lineNo), QStringLiteral("expected NUMBER=TEXT"));
        if (number < 1 || number > PackText::MaxNumber)
            return invalid(fileLine(source, lineNo),
                           QStringLiteral("text number %1 outside 1..%2").arg(number).arg(PackText::MaxNumber));
        // A repeated number fails, naming the line that first gave it, as recorded in lineOf.
        if (texts.contains(number))
            return invalid(fileLine(source, lineNo),
                           QStringLiteral("text %1 already given on line %2").arg(number).arg(lineOf.value(number)));
        texts.insert(number, cutToBytes(line.mid(eq + 1), MaxTextBytes));
        lineOf.insert(number, lineNo);
    }
    m_texts = texts;
    return {};
}
