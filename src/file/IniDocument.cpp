#include "IniDocument.h"

#include <QSet>
#include <QStringList>

namespace {

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Windows strips one pair of surrounding quotes from a value.
QString unquoted(const QString &value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

void appendLine(QString &out, const IniLine &line)
{
    // Lines read from the file go back as they were; new values as key=value.
    out += line.raw.isEmpty() ? line.key + QLatin1Char('=') + line.value : line.raw;
    out += QLatin1Char('\n');
}

void appendSection(QString &out, const IniSection &section, const QVector<IniLine> &lines)
{
    if (!out.isEmpty())
        out += QLatin1Char('\n');
    out += QLatin1Char('[') + section.name + QStringLiteral("]\n");
    for (const IniLine &line : lines)
        appendLine(out, line);
}

} // namespace

IniDocument IniDocument::parse(const QString &text)
{
    IniDocument doc;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        QString raw = rawLine;
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString line = raw.trimmed();
        // Blank lines are not kept: the writer puts one between sections.
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            doc.m_sections.append(IniSection{line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        const bool comment = line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'));
        const QString key = eq > 0 && !comment ? line.left(eq).trimmed() : QString();
        if (key.isEmpty())
            doc.m_sections.last().lines.append(IniLine{{}, {}, raw});
        else
            doc.m_sections.last().lines.append(IniLine{key, unquoted(line.mid(eq + 1).trimmed()), raw});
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

QString IniDocument::render(const QVector<IniSection> &sections) const
{
    QString out;
    for (const IniLine &line : m_sections.first().lines)
        appendLine(out, line);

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
        appendSection(out, section, lines);
    }
    for (int i = 1; i < m_sections.size(); ++i) {
        if (!written.contains(m_sections.at(i).name.toLower()))
            appendSection(out, m_sections.at(i), m_sections.at(i).lines);
    }
    return out;
}
