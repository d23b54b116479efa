#include "ToneCodec.h"

#include "HexText.h"
#include "ToneCode.h"

#include <algorithm>

namespace {

template <size_t N>
QString codeByte(const std::array<int, N> &table, int key)
{
    const auto it = std::find(table.begin(), table.end(), key);
    return it == table.end() ? QString() : hexNumber(int(it - table.begin()) + 1, 2);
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
    const char *ctcss;
    const char *dcsNormal;
    const char *dcsInverted;
};
constexpr TypeBytes ReceiveTypes{"82", "C4", "E4"};
constexpr TypeBytes TransmitTypes{"81", "C3", "E3"};

CodecResult<QString> encodeTone(const QString &toneText, const QString &offText, const TypeBytes &types)
{
    const QString text = toneText.trimmed();
    if (text.isEmpty() || text == offText)
        return CodecResult<QString>::success(QStringLiteral("FF00"));
    const int position = toneCodePosition(text, offText);
    if (position <= 0)
        return CodecResult<QString>::failure(QStringLiteral("\"%1\" is not in the tone list").arg(text));
    // The radio's code byte is keyed on the tone's whole-number part, or on the
    // DCS code's three octal digits read as a decimal number.
    if (position <= CtcssCount)
        return CodecResult<QString>::success(CAL_ctc(text.left(text.size() == 5 ? 3 : 2).toInt()) + QLatin1String(types.ctcss));
    const QString dcsCode = CAL_dcs(text.mid(1, 3).toInt());
    return CodecResult<QString>::success(dcsCode + QLatin1String(position <= DcsInvertedBase ? types.dcsNormal : types.dcsInverted));
}

} // namespace

QString CAL_ctc(int wholeNumber) { return codeByte(CtcssWholes, wholeNumber); }

QString CAL_dcs(int code) { return codeByte(DcsCodes, code); }

CodecResult<QString> writeRxcode(const QString &toneText, const QString &offText)
{
    return encodeTone(toneText, offText, ReceiveTypes);
}

CodecResult<QString> writeTxcode(const QString &toneText, const QString &offText)
{
    return encodeTone(toneText, offText, TransmitTypes);
}

CodecStatus sendCTC(ChannelRecord &record, ChannelField toneField, QStringView field, const QString &offText)
{
    const std::optional<int> code = hexToInt(field.left(2));
    const int type = field.size() >= 3 ? hexDigitValue(field[2]) : -1;
    if (field.size() != 4 || !code || type < 0 || hexDigitValue(field[3]) < 0)
        return CodecStatus::failure(QStringLiteral("tone field \"%1\" is not four hex digits").arg(field));

    const ChannelField codeField = toneField == RxTone ? RxCode : TxCode;
    int position = 0;
    switch (type) {
    case 0x0:
    case 0xF:
        break;
    case 0x8:
        position = *code;
        break;
    case 0xC:
        position = *code + DcsNormalBase;
        break;
    case 0xE:
        position = *code + DcsInvertedBase;
        break;
    default:
        record[codeField] = QStringLiteral("0");
        return CodecStatus::success();
    }
    if (position >= ToneCodeCount)
        position = -1;
    record[toneField] = toneCodeText(position, offText);
    record[codeField] = QString::number(std::max(position, 0));
    return CodecStatus::success();
}
