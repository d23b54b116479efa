/*
 * Converts tone texts of the shared tone list to the radio's two-byte tone field, and back into
 * RxTone/TxTone and RxCode/TxCode of a ChannelRecord. Encoding finds the text's list position,
 * which selects CTCSS or DCS and its polarity, then looks up the code byte. Decoding reads the
 * type byte's high digit to turn the code byte back into a position.
 */
#include "ToneCodec.h"

#include "ToneCode.h"

#include <algorithm>

namespace {

template <size_t N>
int codeByte(const std::array<int, N> &table, int key)
{
    const auto it = std::find(table.begin(), table.end(), key);
    // Code bytes count from 1, so index 0 gives 1 and a missing key gives 0.
    return it == table.end() ? 0 : int(it - table.begin()) + 1;
}

// The CTCSS lookup keys on the whole-number part, which differs for every tone.
constexpr std::array<int, CtcssCount> CtcssWholes = [] {
    std::array<int, CtcssCount> wholes{};
    for (size_t i = 0; i < wholes.size(); ++i)
        wholes[i] = CtcssTenths[i] / 10;
    return wholes;
}();

// Type bytes of the receive and transmit fields for CTCSS, DCS normal and DCS inverted.
struct TypeBytes {
    quint16 ctcss;
    quint16 dcsNormal;
    quint16 dcsInverted;
};
constexpr TypeBytes ReceiveTypes{0x82, 0xC4, 0xE4};
constexpr TypeBytes TransmitTypes{0x81, 0xC3, 0xE3};

CodecResult<quint16> encodeTone(const QString &toneText, const QString &offText, const TypeBytes &types)
{
    const QString text = toneText.trimmed();
    if (text.isEmpty() || text == offText)
        return CodecResult<quint16>::success(ToneOff);
    // "74.4" is position 5; as a receive tone its whole part 74 is CtcssWholes index 4, so the
    // field is 0x0582. A five-character text such as "100.0" keys on three digits.
    const int position = toneCodePosition(text, offText);
    if (position <= 0)
        return CodecResult<quint16>::failure(notEncodable(QStringLiteral("%1 is not in the tone list").arg(quoted(text))));
    // The radio's code byte is keyed on the tone's whole-number part, or on the
    // DCS code's three octal digits read as a decimal number.
    if (position <= CtcssCount)
        return CodecResult<quint16>::success(quint16(ctcssCodeByte(text.left(text.size() == 5 ? 3 : 2).toInt()) << 8 | types.ctcss));
    // "D023N" is position 53, which is at most DcsInvertedBase, so it takes the normal type; code
    // 23 is byte 2, giving 0x02C4 on receive.
    const quint16 type = position <= DcsInvertedBase ? types.dcsNormal : types.dcsInverted;
    return CodecResult<quint16>::success(quint16(dcsCodeByte(text.mid(1, 3).toInt()) << 8 | type));
}

} // namespace

int ctcssCodeByte(int wholeNumber) { return codeByte(CtcssWholes, wholeNumber); }

int dcsCodeByte(int code) { return codeByte(DcsCodes, code); }

CodecResult<quint16> encodeRxTone(const QString &toneText, const QString &offText)
{
    return encodeTone(toneText, offText, ReceiveTypes);
}

CodecResult<quint16> encodeTxTone(const QString &toneText, const QString &offText)
{
    return encodeTone(toneText, offText, TransmitTypes);
}

void decodeTone(quint16 field, ChannelField toneField, ChannelRecord &record, const QString &offText)
{
    const int code = field >> 8;
    const ChannelField codeField = toneField == RxTone ? RxCode : TxCode;
    int position = 0;
    // 0x0582 has high digit 8 and code 5, which gives position 5 and the text "74.4"; high digits
    // 0 and F give position 0, the off word.
    switch (field >> 4 & 0xF) {
    case 0x0:
    case 0xF:
        break;
    case 0x8:
        position = code;
        break;
    case 0xC:
        position = code + DcsNormalBase;
        break;
    case 0xE:
        position = code + DcsInvertedBase;
        break;
    default:
        record[codeField] = QStringLiteral("0");
        return;
    }
    if (position >= ToneCodeCount)
        position = -1;
    record[toneField] = toneCodeText(position, offText);
    record[codeField] = QString::number(std::max(position, 0));
}
