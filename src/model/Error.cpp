/*
 * Gives each ErrorCode its enumerator's spelling as text.
 */
#include "model/Error.h"

const char *errorCodeName(ErrorCode code)
{
    // No default: the compiler names a code left out here.
    switch (code) {
    case ErrorCode::None:
        return "None";
    case ErrorCode::Cancelled:
        return "Cancelled";
    case ErrorCode::BadUsage:
        return "BadUsage";
    case ErrorCode::FileRead:
        return "FileRead";
    case ErrorCode::FileWrite:
        return "FileWrite";
    case ErrorCode::FileFormat:
        return "FileFormat";
    case ErrorCode::NotEncodable:
        return "NotEncodable";
    case ErrorCode::NotDecodable:
        return "NotDecodable";
    case ErrorCode::PackMissing:
        return "PackMissing";
    case ErrorCode::PackInvalid:
        return "PackInvalid";
    case ErrorCode::PortUnavailable:
        return "PortUnavailable";
    case ErrorCode::PortInUse:
        return "PortInUse";
    case ErrorCode::PortLost:
        return "PortLost";
    case ErrorCode::NoIdentification:
        return "NoIdentification";
    case ErrorCode::NotAcknowledged:
        return "NotAcknowledged";
    case ErrorCode::BlockFailed:
        return "BlockFailed";
    case ErrorCode::TooManyRepeats:
        return "TooManyRepeats";
    case ErrorCode::BlankBandMemory:
        return "BlankBandMemory";
    case ErrorCode::VerifyFailed:
        return "VerifyFailed";
    }
    // Reached only for a value that is none of the enumerators, such as an integer cast to
    // ErrorCode.
    return "?";
}
