#pragma once

#include <QMetaType>
#include <QString>

// What went wrong, for every layer: codecs, files, language packs, the link.
enum class ErrorCode {
    None,
    Cancelled,
    BadUsage,         // a command line or an option the program cannot act on
    FileRead,         // a file that cannot be opened or read
    FileWrite,        // a file that cannot be written; the old one is kept
    FileFormat,       // a file whose content is not what it should be
    NotEncodable,     // a value the radio's memory cannot hold
    NotDecodable,     // radio memory that holds no valid value
    PackMissing,      // no language pack of that name
    PackInvalid,      // a language pack that cannot be used
    PortUnavailable,  // the port cannot be opened
    PortInUse,        // another program holds the port
    PortLost,         // the port went away during a transfer
    NoIdentification, // six handshakes without the radio's identification
    NotAcknowledged,  // the acknowledge step was answered otherwise
    BlockFailed,      // a block was answered with something the protocol does not allow
    TooManyRepeats,   // a block stayed busy or kept arriving damaged
    BlankBandMemory,  // the radio's band limits are unprogrammed: nothing is written
    VerifyFailed,     // a block read back after a write differs from what was written
};

// The code's name as written here ("FileWrite"), for logs and details.
const char *errorCodeName(ErrorCode code);

// One failure: its code, where it happened ("radio.t06, line 12", "block 07E0",
// "channel 5"), and a detail in plain English for logs and the command line.
// Success is the code None, never an empty text.
struct Error {
    ErrorCode code = ErrorCode::None;
    QString where;
    QString detail;

    Error() = default;
    Error(ErrorCode c, QString w, QString d) : code(c), where(std::move(w)), detail(std::move(d)) {}

    bool ok() const { return code == ErrorCode::None; }
    bool failed() const { return !ok(); }

    // "where: detail", or the detail alone.
    QString text() const
    {
        return where.isEmpty() ? detail : QStringLiteral("%1: %2").arg(where, detail);
    }
    // The same failure seen from an outer layer: "channel 12" + "RxTone: not in the list".
    Error within(const QString &outer) const
    {
        if (ok() || outer.isEmpty())
            return *this;
        return {code, where.isEmpty() ? outer : QStringLiteral("%1: %2").arg(outer, where), detail};
    }
};

// Offending input as an error quotes it: at most about 40 characters, so that a
// huge field never floods a message.
inline QString quoted(QStringView text, int maxChars = 40)
{
    if (text.size() <= maxChars)
        return QStringLiteral("\"%1\"").arg(text);
    return QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(maxChars)).arg(text.size());
}

Q_DECLARE_METATYPE(Error)
