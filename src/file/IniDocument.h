#pragma once

#include "model/Error.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

// One line of an INI file: a "key=value" pair, or any other text (comment,
// malformed line) with an empty key. Keys and values are GBK text; a value
// whose bytes are not GBK reads as missing. `raw` is the line's bytes without
// its line end, empty for a line the program adds.
struct IniLine {
    QString key;
    std::optional<QString> value;
    QByteArray raw;
};

// `header` is the header line's bytes, empty for a section the program adds.
struct IniSection {
    QString name;
    QVector<IniLine> lines;
    QByteArray header;
};

// An INI text as it was read, so that a rewrite keeps whatever the program
// does not know about byte for byte. Section and key names match without
// regard to case.
class IniDocument {
public:
    static IniDocument parse(const QByteArray &bytes);

    // The value of the first occurrence of key in the first section of that name.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // The bytes with `sections` first, in their order and with their keys in
    // their order, each followed by the other lines the document held in that
    // section; then the document's other sections as they were. Lines end as
    // the document's first line did (CR LF or LF). Fails (FileWrite), naming
    // the key, when a new value holds a character that GBK cannot store.
    [[nodiscard]] Error render(const QVector<IniSection> &sections, QByteArray *bytes) const;

private:
    const IniSection *find(const QString &name) const;

    // m_sections[0] is the unnamed part before the first section header.
    QVector<IniSection> m_sections{IniSection{}};
    QByteArray m_lineEnd = "\n";
};
