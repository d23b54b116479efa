#pragma once

#include "model/Error.h"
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
    // A text holds at most 253 bytes of UTF-8; a longer one is cut at the
    // last whole character that fits.
    static constexpr int MaxTextBytes = 253;
    static constexpr qint64 MaxFileBytes = 1024 * 1024;
    static inline const QString Extension = QStringLiteral(".lng");

    // A language name is a plain file name stem: letters, digits, '_' and '-'.
    static bool isValidName(const QString &name);
    static QString filePath(const QString &dir, const QString &name);

    // Loads the pack `name` from `dir`: PackMissing when there is no such
    // file, PackInvalid when it cannot be used. On any error the pack keeps the
    // texts it held, and the error names the file (and line).
    [[nodiscard]] Error load(const QString &dir, const QString &name);
    // Parses pack text; `source` names it in errors. All or nothing.
    [[nodiscard]] Error parse(const QByteArray &data, const QString &source);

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
