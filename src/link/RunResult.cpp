/*
 * Turns link failures into user text: linkError looks up the code's English text and names the
 * block concerned, and RunResult::describe composes the one-line summary of a run from its error.
 */
#include "link/RunResult.h"

#include "model/HexText.h"

namespace {

struct LinkFailureText {
    ErrorCode code;
    const char *text;
};

constexpr LinkFailureText LinkFailureTexts[] = {
    {ErrorCode::Cancelled, "cancelled"},
    {ErrorCode::NoIdentification, "no answer to the handshake: is the radio on and the cable and comm mode right?"},
    {ErrorCode::NotAcknowledged, "the radio did not acknowledge programming mode"},
    {ErrorCode::BlockFailed, "unexpected reply from the radio"},
    {ErrorCode::TooManyRepeats, "the radio stayed busy or its replies kept arriving damaged"},
    {ErrorCode::BlankBandMemory, "the radio's band memory is blank: nothing was written"},
    {ErrorCode::VerifyFailed, "the radio acknowledged the write but holds something else"},
};

} // namespace

Error linkError(ErrorCode code, int address)
{
    QString text;
    // The whole table is scanned; a code with no row gets an empty text.
    for (const LinkFailureText &row : LinkFailureTexts)
        if (row.code == code)
            text = QString::fromLatin1(row.text);
    // A negative address leaves the location empty; otherwise it reads as a four-digit hex block,
    // "block 07E0" for 0x7E0.
    return {code, address < 0 ? QString() : QStringLiteral("block %1").arg(hexNumber(address, 4)), text};
}

QString RunResult::describe() const
{
    switch (error.code) {
    case ErrorCode::None:
        return QStringLiteral("done");
    case ErrorCode::PortUnavailable:
    case ErrorCode::PortInUse:
        // Port errors are prefixed so the line says the port could not be opened.
        return QStringLiteral("cannot open the port: %1").arg(error.text());
    case ErrorCode::BlockFailed:
    case ErrorCode::TooManyRepeats:
    case ErrorCode::VerifyFailed:
        // Block failures combine the location and detail, giving a line such as "block 07E0
        // failed: unexpected reply from the radio".
        return QStringLiteral("%1 failed: %2").arg(error.where, error.detail);
    default:
        // Any other code, cancellation included, uses the error's own text.
        return error.text();
    }
}
