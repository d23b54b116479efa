#pragma once

#include "model/PackText.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// The numbered interface texts of one language: a UTF-8 text file named after
// the language ("chinese.lng") beside the executable, one "NUMBER=TEXT" per line.
// Blank lines and lines starting with '#' or ';' are comments. A number the
// pack does not hold reads as an empty text.
class LanguagePack {
public:
    enum class Status { Loaded, NotFound, Failed };

    // Longer texts are cut at a character boundary, as the resource strings
    // of the radio's original packs were.
    static constexpr int MaxTextBytes = 253;
    static constexpr qint64 MaxFileBytes = 1024 * 1024;
    static inline const QString Extension = QStringLiteral(".lng");

    // A language name is a plain file name stem: letters, digits, '_' and '-'.
    static bool isValidName(const QString &name);
    static QString filePath(const QString &dir, const QString &name);

    // Loads the pack `name` from `dir`. Unless the result is Loaded the pack
    // keeps the texts it held; `error` then names the file (and line).
    Status load(const QString &dir, const QString &name, QString *error = nullptr);
    // Parses pack text; `source` names it in error messages. All or nothing.
    bool parse(const QByteArray &data, const QString &source, QString *error = nullptr);

    QString text(int number) const { return m_texts.value(number); }
    bool contains(int number) const { return m_texts.contains(number); }
    bool isEmpty() const { return m_texts.isEmpty(); }
    QString name() const { return m_name; }
    // The texts as plain data, for the language loader of the model.
    PackTexts texts() const { return {m_name, m_texts}; }

private:
    QHash<int, QString> m_texts;
    QString m_name;
};
