#pragma once

#include <QString>
#include <QVector>
#include <optional>

// One line of an INI file: a "key=value" pair, or any other text (comment,
// malformed line) with an empty key. `raw` is the line as it was read, empty
// for a line the program adds; lines read are written back verbatim.
struct IniLine {
    QString key;
    QString value;
    QString raw;
};

struct IniSection {
    QString name;
    QVector<IniLine> lines;
};

// A Windows-style INI text as it was read, so that a rewrite keeps whatever the
// program does not know about. Section and key names match without regard to case.
class IniDocument {
public:
    static IniDocument parse(const QString &text);

    // The value of the first occurrence of key in the first section of that name.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // The text with `sections` first, in their order and with their keys in
    // their order, each followed by the other lines the document held in that
    // section; then the document's other sections as they were.
    QString render(const QVector<IniSection> &sections) const;

private:
    const IniSection *find(const QString &name) const;

    // m_sections[0] is the unnamed part before the first section header.
    QVector<IniSection> m_sections{IniSection{}};
};
