#include "IniDocument.h"

#include "model/GbkText.h"

#include <QSet>

namespace {

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

std::optional<QString> gbkText(QByteArrayView bytes)
{
    QString text;
    if (decodeGbk(bytes, &text).failed())
        return std::nullopt;
    return text;
}

// INI readers strip one pair of surrounding quotes from a value.
QString unquoted(const QString &value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

// A section header, by its text where it is GBK. By its bytes otherwise: its
// name then matches no section of the program, but the lines below it stay
// with it rather than with the section above.
std::optional<QString> sectionName(const QByteArray &line)
{
    const std::optional<QString> text = gbkText(line);
    if (text)
        return text->startsWith(QLatin1Char('[')) && text->endsWith(QLatin1Char(']'))
            ? std::optional<QString>(text->mid(1, text->size() - 2).trimmed())
            : std::nullopt;
    return line.startsWith('[') && line.endsWith(']') ? std::optional<QString>(QString()) : std::nullopt;
}

// Neither '=' nor ';' nor '#' can be the second byte of a GBK character, so
// the line is taken apart on its bytes.
IniLine keyValueLine(const QByteArray &raw, const QByteArray &line)
{
    const qsizetype eq = line.indexOf('=');
    const bool comment = line.startsWith(';') || line.startsWith('#');
    const std::optional<QString> key = eq > 0 && !comment ? gbkText(line.left(eq).trimmed()) : std::nullopt;
    if (!key || key->isEmpty())
        return IniLine{{}, {}, raw};
    const std::optional<QString> value = gbkText(line.mid(eq + 1).trimmed());
    return IniLine{*key, value ? std::optional<QString>(unquoted(*value)) : std::nullopt, raw};
}

} // namespace

IniDocument IniDocument::parse(const QByteArray &bytes)
{
    IniDocument doc;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() > 1 && lines.first().endsWith('\r'))
        doc.m_lineEnd = "\r\n";
    for (QByteArray raw : lines) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QByteArray line = raw.trimmed();
        // Blank lines are not kept: the writer puts one between sections.
        if (line.isEmpty())
            continue;
        if (const std::optional<QString> name = sectionName(line)) {
            doc.m_sections.append(IniSection{*name, {}, raw});
            continue;
        }
        doc.m_sections.last().lines.append(keyValueLine(raw, line));
    }
    return doc;
}

const IniSection *IniDocument::find(const QString &name) const
{
    for (int i = 1; i < m_sections.size(); ++i) {
        if (sameName(m_sections.at(i).name, name))
            return &m_sections.at(i);
    }
    return nullptr;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    if (const IniSection *s = find(section)) {
        for (const IniLine &line : s->lines) {
            if (!line.key.isEmpty() && sameName(line.key, key))
                return line.value;
        }
    }
    return std::nullopt;
}

Error IniDocument::render(const QVector<IniSection> &sections, QByteArray *bytes) const
{
    QByteArray out;
    // Lines read from the file go back as they were; new ones as key=value.
    const auto appendLine = [&](const QString &section, const IniLine &line) {
        QByteArray encoded = line.raw;
        if (encoded.isEmpty()) {
            if (const Error error = encodeGbk(line.key + QLatin1Char('=') + line.value.value_or(QString()), &encoded);
                error.failed())
                return Error(error.code, {}, QStringLiteral("[%1] %2: %3").arg(section, line.key, error.detail));
        }
        out += encoded + m_lineEnd;
        return Error();
    };
    const auto appendSection = [&](const IniSection &section, const QVector<IniLine> &lines) {
        if (!out.isEmpty())
            out += m_lineEnd;
        out += (section.header.isEmpty() ? '[' + section.name.toLatin1() + ']' : section.header) + m_lineEnd;
        for (const IniLine &line : lines) {
            if (const Error error = appendLine(section.name, line); error.failed())
                return error;
        }
        return Error();
    };

    for (const IniLine &line : m_sections.first().lines)
        out += line.raw + m_lineEnd;

    QSet<QString> written;
    for (const IniSection &section : sections) {
        written.insert(section.name.toLower());
        QVector<IniLine> lines = section.lines;
        QSet<QString> keys;
        for (const IniLine &line : section.lines)
            keys.insert(line.key.toLower());
        // Every section of that name is merged into the one written, so that a
        // duplicated header cannot hide the new values behind the old ones.
        for (int i = 1; i < m_sections.size(); ++i) {
            if (!sameName(m_sections.at(i).name, section.name))
                continue;
            for (const IniLine &line : m_sections.at(i).lines) {
                if (line.key.isEmpty() || !keys.contains(line.key.toLower()))
                    lines.append(line);
            }
        }
        if (const Error error = appendSection(section, lines); error.failed())
            return error;
    }
    for (int i = 1; i < m_sections.size(); ++i) {
        const IniSection &section = m_sections.at(i);
        if (section.name.isEmpty() || !written.contains(section.name.toLower())) {
            if (const Error error = appendSection(section, section.lines); error.failed())
                return error;
        }
    }
    *bytes = out;
    return {};
}
