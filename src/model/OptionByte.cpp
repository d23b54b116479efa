/*
 * Packs the option flags into the options block's flag byte as two hex digits and unpacks them
 * again.
 */
#include "OptionByte.h"

#include "HexText.h"

QString writexuan(const OptionFlags &flags)
{
    // 0xB1 sets the constant bits 7, 5, 4 and 0; beep on and vfoMr 1 give 0xB1 | 0x40 | 0x04 =
    // 0xF5.
    const int value = 0xB1 | (flags.beep ? 0x40 : 0) | (flags.save ? 0x08 : 0) | (flags.vfoMr == 1 ? 0x04 : 0)
        | (flags.scankind == 1 ? 0x02 : 0);
    return hexNumber(value, 2);
}

CodecResult<OptionFlags> sendchan(QStringView digits)
{
    const std::optional<int> value = digits.size() == 2 ? hexToInt(digits) : std::nullopt;
    if (!value)
        return CodecResult<OptionFlags>::failure(QStringLiteral("option byte \"%1\" is not two hex digits").arg(digits));
    OptionFlags flags;
    flags.scankind = (*value >> 1) & 1;
    flags.vfoMr = (*value >> 2) & 1;
    flags.save = (*value & 0x08) != 0;
    flags.beep = (*value & 0x40) != 0;
    return CodecResult<OptionFlags>::success(flags);
}
