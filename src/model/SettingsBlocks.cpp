#include "SettingsBlocks.h"

#include "HexText.h"
#include "OptionByte.h"
#include "RadioConfig.h"

namespace {

enum class Kind {
    List,       // position = (digit / weight) & mask
    Switch,     // bit set = on
    SwitchOff,  // bit set = off
    Number,     // a whole byte: value = byte * numerator / denominator
    OptionByte, // two digits, the option flag byte
};

struct BlockField {
    int digit; // 1-based
    Kind kind;
    int id;
    int weight;
    int mask;
    int overflowFrom;     // List: a read value from here on gives overflowPosition
    int overflowPosition;
    int numerator;
    int denominator;
};

constexpr BlockField list(int digit, ListId id, int weight = 1, int mask = 0xF)
{
    return {digit, Kind::List, int(id), weight, mask, 0, 0, 1, 1};
}
constexpr BlockField clampedList(int digit, ListId id, int overflowFrom, int overflowPosition)
{
    return {digit, Kind::List, int(id), 1, 0xF, overflowFrom, overflowPosition, 1, 1};
}
constexpr BlockField onBit(int digit, SwitchId id, int weight) { return {digit, Kind::Switch, int(id), weight, 1, 0, 0, 1, 1}; }
constexpr BlockField offBit(int digit, SwitchId id, int weight) { return {digit, Kind::SwitchOff, int(id), weight, 1, 0, 0, 1, 1}; }
constexpr BlockField byteNumber(int digit, NumberId id, int numerator, int denominator)
{
    return {digit, Kind::Number, int(id), 1, 0xFF, 0, 0, numerator, denominator};
}
constexpr BlockField optionByte(int digit) { return {digit, Kind::OptionByte, 0, 1, 0xFF, 0, 0, 1, 1}; }

// Options block: the constant digits as written, fields at 0; digits 1-2 are the first band channel.
constexpr char OptionsTemplate[] = "00C70200" "00000000" "490FFF00" "000060F0";
static_assert(sizeof(OptionsTemplate) == 32 + 1);
constexpr BlockField OptionsFields[] = {
    list(8, ListId::Squelch),
    optionByte(9),
    list(12, ListId::step),
    list(14, ListId::TOT),
    list(16, ListId::APO),
    list(17, ListId::Band, 1, 1),
    list(17, ListId::MRfreqMRCH, 2, 1),
    offBit(17, SwitchId::KeyLock, 8),
    onBit(19, SwitchId::VoxRX, 1),
    onBit(19, SwitchId::FMEnable, 2),
    onBit(19, SwitchId::EMG, 4),
    offBit(19, SwitchId::ExpFreq, 8),
    clampedList(24, ListId::VoxSQL, 8, 3),
    clampedList(26, ListId::VoxDelay, 4, 2),
    offBit(27, SwitchId::ALIASEnable, 1),
    onBit(27, SwitchId::Strip, 2),
    onBit(27, SwitchId::DTMFBeep, 4),
    onBit(27, SwitchId::AutoACK, 8),
    list(28, ListId::Monitor, 1, 3),
    onBit(28, SwitchId::ACKDecode, 4),
    onBit(28, SwitchId::DTMFSide, 8),
    onBit(29, SwitchId::EnStun, 1),
    onBit(29, SwitchId::DisplayPTTID, 8),
    list(30, ListId::PttId, 1, 3),
    list(32, ListId::Group),
};

// Keys and DTMF system block, the 22 digits the radio takes.
constexpr char KeysDtmfTemplate[] = "FEF00000" "00000000" "007000";
static_assert(sizeof(KeysDtmfTemplate) == 22 + 1);
constexpr BlockField KeysDtmfFields[] = {
    offBit(2, SwitchId::OPMSGEnable, 1),
    list(4, ListId::KeyAssignment5, 1, 7),
    list(5, ListId::KeyAssignment4, 1, 7),
    list(6, ListId::KeyAssignment1, 1, 7),
    list(7, ListId::KeyAssignment2, 1, 7),
    list(8, ListId::KeyAssignment3, 1, 7),
    byteNumber(9, NumberId::DigitTime, 10, 1),
    byteNumber(11, NumberId::DigitSpace, 10, 1),
    byteNumber(13, NumberId::FirstDigit, 10, 1),
    byteNumber(15, NumberId::Pretime, 10, 1),
    byteNumber(17, NumberId::StarHashDelay, 10, 1),
    onBit(19, SwitchId::Stun, 8),
    list(20, ListId::StunType, 1, 1),
    // The radio counts the auto reset time in half seconds.
    byteNumber(21, NumberId::AutoReset, 1, 2),
};

template <size_t N>
QString encodeBlock(const char *templateDigits, const BlockField (&fields)[N], const RadioConfig &config)
{
    QString digits = QLatin1String(templateDigits);
    const auto add = [&digits](int digit, int value) {
        digits[digit - 1] = hexDigit(hexDigitValue(digits[digit - 1]) + value);
    };
    for (const BlockField &f : fields) {
        switch (f.kind) {
        case Kind::List:
            add(f.digit, (qMax(config.position(ListId(f.id)), 0) & f.mask) * f.weight);
            break;
        case Kind::Switch:
            add(f.digit, config.isOn(SwitchId(f.id)) ? f.weight : 0);
            break;
        case Kind::SwitchOff:
            add(f.digit, config.isOn(SwitchId(f.id)) ? 0 : f.weight);
            break;
        case Kind::Number:
            digits.replace(f.digit - 1, 2, hexNumber((config.number(NumberId(f.id)) * f.denominator / f.numerator) & 0xFF, 2));
            break;
        case Kind::OptionByte:
            digits.replace(f.digit - 1, 2,
                           writexuan({config.isOn(SwitchId::Beep), config.isOn(SwitchId::Save),
                                      config.position(ListId::VFOMR), config.position(ListId::scankind)}));
            break;
        }
    }
    return digits;
}

template <size_t N>
CodecStatus decodeBlock(QStringView digits, const BlockField (&fields)[N], ConfigChanges &changes)
{
    if (digits.size() != 32 || !fromHexText(digits))
        return CodecStatus::failure(QStringLiteral("block \"%1\" is not 32 hex digits").arg(digits));
    for (const BlockField &f : fields) {
        const int digit = hexDigitValue(digits[f.digit - 1]);
        switch (f.kind) {
        case Kind::List: {
            int position = (digit / f.weight) & f.mask;
            if (f.overflowFrom > 0 && position >= f.overflowFrom)
                position = f.overflowPosition;
            // A value the list has no entry for (a step of 5, a squelch of A) is
            // passed on all the same: setting a position the list lacks changes nothing.
            changes.push_back(ConfigChange::list(ListId(f.id), position));
            break;
        }
        case Kind::Switch:
            changes.push_back(ConfigChange::onOff(SwitchId(f.id), digit & f.weight));
            break;
        case Kind::SwitchOff:
            changes.push_back(ConfigChange::onOff(SwitchId(f.id), !(digit & f.weight)));
            break;
        case Kind::Number:
            changes.push_back(ConfigChange::number(NumberId(f.id), *hexToInt(digits.mid(f.digit - 1, 2)) * f.numerator / f.denominator));
            break;
        case Kind::OptionByte: {
            const OptionFlags flags = sendchan(digits.mid(f.digit - 1, 2)).value;
            changes.push_back(ConfigChange::list(ListId::scankind, flags.scankind));
            changes.push_back(ConfigChange::list(ListId::VFOMR, flags.vfoMr));
            changes.push_back(ConfigChange::onOff(SwitchId::Save, flags.save));
            changes.push_back(ConfigChange::onOff(SwitchId::Beep, flags.beep));
            break;
        }
        }
    }
    return CodecStatus::success();
}

} // namespace

QString encodeOptionsBlock(const RadioConfig &config, const QString &firstBandChannel)
{
    QString digits = encodeBlock(OptionsTemplate, OptionsFields, config);
    digits.replace(0, 2, firstBandChannel.toUpper());
    return digits;
}

CodecStatus decodeOptionsBlock(QStringView digits, ConfigChanges &changes)
{
    return decodeBlock(digits, OptionsFields, changes);
}

QString encodeKeysDtmfBlock(const RadioConfig &config) { return encodeBlock(KeysDtmfTemplate, KeysDtmfFields, config); }

CodecStatus decodeKeysDtmfBlock(QStringView digits, ConfigChanges &changes)
{
    return decodeBlock(digits, KeysDtmfFields, changes);
}
