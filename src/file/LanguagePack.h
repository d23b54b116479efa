#pragma once

#include "model/Error.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Numbers of the pack texts that the program uses by meaning; every other
// number is the caption of one or more controls.
namespace PackText {
enum : int {
    OffText = 34,
    OnText = 35,
    HighText = 36,
    LowText = 37,
    MinuteUnit = 48,
    ReadButton = 53,
    WriteButton = 54,
    WarningCaption = 58,
    PortErrorText = 59,
    TransferErrorText = 60,
    StatusText = 61,
    ConfirmCaption = 62,
    ConfirmText = 64,
    WideText = 74,
    NarrowText = 75,
    CompText = 78,
    ScramblerText = 79,
    Band1 = 88,
    Band2 = 89,
    MonitorCtcAndDtmf = 104,
    MonitorCtcOrDtmf = 105,
    PttIdBeginOfTx = 118,
    PttIdEndOfTx = 119,
    PttIdBoth = 120,
    StunKill = 134,
    StunStun = 135,
    SideKeyMonitor = 136,
    SideKeyCall = 137,
    SideKeyAlarm = 138,
    SideKey1750Hz = 139,
    Last = 151,
};
}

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

private:
    QHash<int, QString> m_texts;
    QString m_name;
};
