/*
 * Turns an Error into the words shown to the user. `errorReport` builds a message and a details
 * block; the details always give the code, and also where and detail when they are set. The
 * message defaults to TransferErrorText. Port-open failures get PortErrorText plus a cause line,
 * and the codes for files, packs and codecs get their table text plus where or detail.
 * `failureCause` gives one line: port codes get the port label and a cause chosen from the
 * device's state, link codes are looked up in CauseTexts, and any other code falls back to where
 * or detail.
 */
#include "app/ErrorReport.h"

#include "link/PortError.h"
#include "link/PortName.h"
#include "model/HexText.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// What a failure of the link was; some name the block.
struct CauseText {
    ErrorCode code;
    int text;
    bool namesBlock;
};

// Only the codes listed here get a pack text. For a row with `namesBlock`, the block fills the
// text's `%1`.
constexpr CauseText CauseTexts[] = {
    {ErrorCode::NoIdentification, PackText::NoAnswerCause, false},
    {ErrorCode::NotAcknowledged, PackText::NotAcknowledgedCause, false},
    {ErrorCode::BlockFailed, PackText::BlockRefusedCause, true},
    {ErrorCode::TooManyRepeats, PackText::BlockRepeatedCause, true},
    {ErrorCode::BlankBandMemory, PackText::BlankBandMemoryCause, false},
    {ErrorCode::VerifyFailed, PackText::VerifyFailedCause, true},
};

// The warning's first line for failures of files, packs and codecs; where
// it happened follows on the next line.
struct MessageText {
    ErrorCode code;
    int text;
};

// Some codes share a text: both file-read codes use FileReadErrorText, and both pack codes use
// PackErrorText.
constexpr MessageText WarningTexts[] = {
    {ErrorCode::NotEncodable, PackText::WriteRefusedText},
    {ErrorCode::NotDecodable, PackText::ReadUndecodableText},
    {ErrorCode::FileRead, PackText::FileReadErrorText},
    {ErrorCode::FileFormat, PackText::FileReadErrorText},
    {ErrorCode::FileWrite, PackText::FileWriteErrorText},
    {ErrorCode::PackMissing, PackText::PackErrorText},
    {ErrorCode::PackInvalid, PackText::PackErrorText},
};

// Used as the group name in the permission message when the device's group could not be read.
const QString DefaultDeviceGroup = QStringLiteral("dialout");

// PortLost concerns a port but is not an open failure, so `errorReport` keeps TransferErrorText
// for it.
bool isPortOpenFailure(ErrorCode code) { return code == ErrorCode::PortUnavailable || code == ErrorCode::PortInUse; }
bool concernsPort(ErrorCode code) { return isPortOpenFailure(code) || code == ErrorCode::PortLost; }

// Empty candidates are dropped, so an Error without where or detail leaves no blank lines.
QString lines(const QStringList &candidates)
{
    QStringList shown;
    for (const QString &line : candidates)
        if (!line.isEmpty())
            shown.append(line);
    return shown.join(QLatin1Char('\n'));
}

// The tests run in order: in use, lost, absent, not permitted, then the system's detail. For
// example, a device that is present but not permitted, with an empty group, gives PortDeniedCause
// filled with "dialout".
QString portCause(const Error &error, const MessageTexts &texts, const DeviceFacts &device)
{
    switch (error.code) {
    case ErrorCode::PortInUse:
        return texts.text(PackText::PortInUseCause);
    case ErrorCode::PortLost:
        return texts.text(PackText::PortLostCause);
    default:
        if (!device.present)
            return texts.text(PackText::PortNotFoundCause);
        if (!device.permitted)
            return texts.text(PackText::PortDeniedCause).arg(device.group.isEmpty() ? DefaultDeviceGroup : device.group);
        // The system's own words for anything else.
        return error.detail;
    }
}

} // namespace

QString portLabel(const QString &port)
{
    const QString device = systemPortName(port);
    // When the system name is the port itself, the label is just that name, with nothing in
    // parentheses.
    return device == port ? port : QStringLiteral("%1 (%2)").arg(port, device);
}

DeviceFacts DeviceFacts::of(const QString &port)
{
    const QString device = systemPortName(port);
    return {devicePresent(device), devicePermitted(device), QFileInfo(device).group()};
}

QString failureCause(const Error &error, const MessageTexts &texts, int address)
{
    // The device is asked about only for port codes. Any other code passes a default DeviceFacts,
    // which says present and permitted.
    return failureCause(error, texts, concernsPort(error.code) ? DeviceFacts::of(error.where) : DeviceFacts(), address);
}

QString failureCause(const Error &error, const MessageTexts &texts, const DeviceFacts &device, int address)
{
    if (concernsPort(error.code))
        return QStringLiteral("%1: %2").arg(portLabel(error.where), portCause(error, texts, device));
    for (const CauseText &row : CauseTexts) {
        if (row.code != error.code)
            continue;
        const QString text = texts.text(row.text);
        // A non-negative address is written by `hexNumber` with 4 digits. The default of -1 names
        // the block by `error.where` instead.
        return row.namesBlock ? text.arg(address >= 0 ? hexNumber(quint32(address), 4) : error.where) : text;
    }
    // For a code in neither table, `where` is shown when set, and otherwise `detail`.
    return error.where.isEmpty() ? error.detail : error.where;
}

QString errorDetails(const Error &error)
{
    const QString code = QString::fromLatin1(errorCodeName(error.code));
    return lines({QStringLiteral("code: ") + code, error.where.isEmpty() ? QString() : QStringLiteral("where: ") + error.where,
                  error.detail.isEmpty() ? QString() : QStringLiteral("detail: ") + error.detail});
}

ErrorReport errorReport(const Error &error, const MessageTexts &texts)
{
    // TransferErrorText stays the message for any code that neither test below matches.
    ErrorReport report{texts.TransferErrorText, errorDetails(error)};
    if (isPortOpenFailure(error.code))
        report.message = lines({texts.PortErrorText, failureCause(error, texts)});
    // A match replaces the message with the table text plus a second line, preferring `where` over
    // `detail`.
    for (const MessageText &row : WarningTexts)
        if (row.code == error.code)
            report.message = lines({texts.text(row.text), error.where.isEmpty() ? error.detail : error.where});
    return report;
}
