#include "SettingsBlocks.h"

#include "BandRange.h"
#include "BitField.h"
#include "HexText.h"
#include "InputRules.h"
#include "RadioConfig.h"

#include <array>

namespace {

enum class Kind {
    List,      // the field holds the list position
    Switch,    // bit set = on
    SwitchOff, // bit set = off
    Number,    // a whole byte: value = byte * numerator / denominator
};

struct BlockField {
    BitField at;
    Kind kind;
    int id;
    int overflowFrom;     // List: a read value from here on gives overflowPosition
    int overflowPosition;
    int numerator;
    int denominator;
};

constexpr BlockField list(BitField at, ListId id) { return {at, Kind::List, int(id), 0, 0, 1, 1}; }
constexpr BlockField clampedList(BitField at, ListId id, int overflowFrom, int overflowPosition)
{
    return {at, Kind::List, int(id), overflowFrom, overflowPosition, 1, 1};
}
constexpr BlockField onBit(BitField at, SwitchId id) { return {at, Kind::Switch, int(id), 0, 0, 1, 1}; }
constexpr BlockField offBit(BitField at, SwitchId id) { return {at, Kind::SwitchOff, int(id), 0, 0, 1, 1}; }
constexpr BlockField byteNumber(int offset, NumberId id, int numerator, int denominator)
{
    return {{offset, 0, 8}, Kind::Number, int(id), 0, 0, numerator, denominator};
}

// Options block: the constant bits as written, fields at 0. Byte 1 is the
// channel count 199.
constexpr int OptionsLength = 16;
constexpr std::array<quint8, OptionsLength> OptionsTemplate = {
    0x00, 0xC7, 0x02, 0x00, 0xB1, 0x00, 0x00, 0x00, 0x49, 0x0F, 0xFF, 0x00, 0x00, 0x00, 0x60, 0xF0,
};
constexpr BitField FirstBandChannel{0, 0, 8};
// In the order the radio's fields are read.
constexpr BlockField OptionsFields[] = {
    list({3, 0, 4}, ListId::Squelch),
    // writexuan / sendchan: the option flag byte; bits 7, 5, 4 and 0 are always set
    list({4, 1, 1}, ListId::scankind),
    list({4, 2, 1}, ListId::VFOMR),
    onBit({4, 3, 1}, SwitchId::Save),
    onBit({4, 6, 1}, SwitchId::Beep),
    list({5, 0, 4}, ListId::step),
    list({6, 0, 4}, ListId::TOT),
    list({7, 0, 4}, ListId::APO),
    list({8, 4, 1}, ListId::Band),
    list({8, 5, 1}, ListId::MRfreqMRCH),
    offBit({8, 7, 1}, SwitchId::KeyLock),
    onBit({9, 4, 1}, SwitchId::VoxRX),
    onBit({9, 5, 1}, SwitchId::FMEnable),
    onBit({9, 6, 1}, SwitchId::EMG),
    offBit({9, 7, 1}, SwitchId::ExpFreq),
    clampedList({11, 0, 4}, ListId::VoxSQL, 8, 3),
    clampedList({12, 0, 4}, ListId::VoxDelay, 4, 2),
    offBit({13, 4, 1}, SwitchId::ALIASEnable),
    onBit({13, 5, 1}, SwitchId::Strip),
    onBit({13, 6, 1}, SwitchId::DTMFBeep),
    onBit({13, 7, 1}, SwitchId::AutoACK),
    list({13, 0, 2}, ListId::Monitor),
    onBit({13, 2, 1}, SwitchId::ACKDecode),
    onBit({13, 3, 1}, SwitchId::DTMFSide),
    onBit({14, 4, 1}, SwitchId::EnStun),
    onBit({14, 7, 1}, SwitchId::DisplayPTTID),
    list({14, 0, 2}, ListId::PttId),
    list({15, 0, 4}, ListId::Group),
};

// Keys and DTMF system block: the radio reads 16 bytes and takes 11.
constexpr int KeysDtmfReadLength = 16;
constexpr int KeysDtmfWriteLength = 11;
constexpr std::array<quint8, KeysDtmfWriteLength> KeysDtmfTemplate = {
    0xFE, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x70, 0x00,
};
constexpr BlockField KeysDtmfFields[] = {
    offBit({0, 0, 1}, SwitchId::OPMSGEnable),
    list({1, 0, 3}, ListId::KeyAssignment5), // P2
    list({2, 4, 3}, ListId::KeyAssignment4), // P1
    list({2, 0, 3}, ListId::KeyAssignment1), // P5
    list({3, 4, 3}, ListId::KeyAssignment2), // P3
    list({3, 0, 3}, ListId::KeyAssignment3), // P4
    byteNumber(4, NumberId::DigitTime, 10, 1),
    byteNumber(5, NumberId::DigitSpace, 10, 1),
    byteNumber(6, NumberId::FirstDigit, 10, 1),
    byteNumber(7, NumberId::Pretime, 10, 1),
    byteNumber(8, NumberId::StarHashDelay, 10, 1),
    onBit({9, 7, 1}, SwitchId::Stun),
    list({9, 0, 1}, ListId::StunType),
    // The radio counts the auto reset time in half seconds.
    byteNumber(10, NumberId::AutoReset, 1, 2),
};

// Band limits: four ranges of four bytes, the upper limit and then the lower
// one, each as three digits of whole MHz and one digit that is not read.
constexpr int BandLimitsLength = 16;
constexpr ListId BandLists[] = {ListId::BAND_Rx, ListId::BAND_Tx, ListId::BAND_Rx1, ListId::BAND_Tx1};
constexpr BitField upperLimit(int range) { return {4 * range, 4, 12}; }
constexpr BitField lowerLimit(int range) { return {4 * range + 2, 4, 12}; }
constexpr quint32 BlankLimit = 0xFFF;

// Password: one digit in the low digit of each of six bytes.
constexpr BitField passwordDigit(int i) { return {i, 0, 4}; }
// What the radio falls back to when the edit does not hold six digits.
constexpr std::array<quint8, PasswordLength> DefaultPassword = {0x05, 0x09, 0x01, 0x06, 0x02, 0x08};

template <size_t N>
QByteArray bytesOf(const std::array<quint8, N> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(N));
}

CodecStatus checkLength(const QByteArray &block, int length)
{
    if (block.size() == length)
        return CodecStatus::success();
    return CodecStatus::failure(notDecodable(QStringLiteral("block of %1 bytes, not %2").arg(block.size()).arg(length)));
}

template <size_t N, size_t M>
QByteArray encodeBlock(const std::array<quint8, M> &blockTemplate, const BlockField (&fields)[N], const RadioConfig &config)
{
    QByteArray block = bytesOf(blockTemplate);
    for (const BlockField &f : fields) {
        switch (f.kind) {
        case Kind::List:
            writeBits(block, f.at, quint32(qMax(config.position(ListId(f.id)), 0)));
            break;
        case Kind::Switch:
            writeBits(block, f.at, config.isOn(SwitchId(f.id)));
            break;
        case Kind::SwitchOff:
            writeBits(block, f.at, !config.isOn(SwitchId(f.id)));
            break;
        case Kind::Number:
            writeBits(block, f.at, quint32(config.number(NumberId(f.id)) * f.denominator / f.numerator));
            break;
        }
    }
    return block;
}

template <size_t N>
CodecStatus decodeBlock(const QByteArray &block, int length, const BlockField (&fields)[N], ConfigChanges &changes)
{
    const CodecStatus status = checkLength(block, length);
    if (!status)
        return status;
    for (const BlockField &f : fields) {
        const int value = int(readBits(block, f.at));
        switch (f.kind) {
        case Kind::List: {
            const bool overflow = f.overflowFrom > 0 && value >= f.overflowFrom;
            // A value the list has no entry for (a step of 5, a squelch of A) is
            // passed on all the same: setting a position the list lacks changes nothing.
            changes.push_back(ConfigChange::list(ListId(f.id), overflow ? f.overflowPosition : value));
            break;
        }
        case Kind::Switch:
            changes.push_back(ConfigChange::onOff(SwitchId(f.id), value != 0));
            break;
        case Kind::SwitchOff:
            changes.push_back(ConfigChange::onOff(SwitchId(f.id), value == 0));
            break;
        case Kind::Number:
            changes.push_back(ConfigChange::number(NumberId(f.id), value * f.numerator / f.denominator));
            break;
        }
    }
    return CodecStatus::success();
}

} // namespace

QByteArray encodeOptionsBlock(const RadioConfig &config, int firstBandChannel)
{
    QByteArray block = encodeBlock(OptionsTemplate, OptionsFields, config);
    writeBits(block, FirstBandChannel, quint32(firstBandChannel));
    return block;
}

CodecStatus decodeOptionsBlock(const QByteArray &block, ConfigChanges &changes)
{
    return decodeBlock(block, OptionsLength, OptionsFields, changes);
}

QByteArray encodeKeysDtmfBlock(const RadioConfig &config) { return encodeBlock(KeysDtmfTemplate, KeysDtmfFields, config); }

CodecStatus decodeKeysDtmfBlock(const QByteArray &block, ConfigChanges &changes)
{
    return decodeBlock(block, KeysDtmfReadLength, KeysDtmfFields, changes);
}

bool isBlankBandMemory(const QByteArray &block)
{
    return block.size() == BandLimitsLength && readBits(block, upperLimit(0)) == BlankLimit;
}

CodecStatus decodeBandLimits(const QByteArray &block, ConfigChanges &changes)
{
    const CodecStatus status = checkLength(block, BandLimitsLength);
    if (!status)
        return status;
    // Unprogrammed band memory: keep every selection.
    if (readBits(block, upperLimit(0)) == BlankLimit && readBits(block, lowerLimit(0)) == BlankLimit)
        return status;
    for (int i = 0; i < 4; ++i) {
        const QString text = hexNumber(readBits(block, lowerLimit(i)), 3) + QLatin1Char('-')
            + hexNumber(readBits(block, upperLimit(i)), 3) + QStringLiteral("MHz");
        // A range without two decimal limits (a blank second band) would be no usable list entry.
        if (BandRange::parse(text))
            changes.push_back(ConfigChange::bandRange(BandLists[i], text));
    }
    return status;
}

CodecResult<QByteArray> encodePassword(const QString &password)
{
    QByteArray block = bytesOf(DefaultPassword);
    if (password.size() != PasswordLength)
        return CodecResult<QByteArray>::success(block);
    for (int i = 0; i < PasswordLength; ++i) {
        const int digit = hexDigitValue(password[i]);
        if (digit < 0) {
            return CodecResult<QByteArray>::failure(
                notEncodable(QStringLiteral("%1 is not a digit").arg(quoted(QString(password[i])))));
        }
        block[i] = char(digit);
    }
    return CodecResult<QByteArray>::success(block);
}

CodecResult<QString> decodePassword(const QByteArray &block)
{
    if (block.size() < PasswordLength)
        return CodecResult<QString>::failure(
            notDecodable(QStringLiteral("block of %1 bytes, shorter than 6").arg(block.size())));
    QString password;
    for (int i = 0; i < PasswordLength; ++i)
        password += hexDigit(int(readBits(block, passwordDigit(i))));
    return CodecResult<QString>::success(password);
}
