/*
 * Converts channel frequency text to and from the four-byte field. The MHz digits and the first
 * three decimals go in as BCD nibbles, and the last two decimals go through SubKilohertzTable,
 * whose four rows are the only endings encodeFrequency accepts.
 */
#include "FrequencyCodec.h"

#include "HexText.h"

#include <array>

namespace {

// Last two decimals of a frequency and the 62.5 Hz count the radio stores for them.
struct SubKilohertz {
    const char *decimals;
    quint32 sixteenths;
};
constexpr std::array<SubKilohertz, 4> SubKilohertzTable = {{
    {"00", 0x00},
    {"25", 0x04},
    {"50", 0x08},
    {"75", 0x0C},
}};

bool isFrequencyText(const QString &text)
{
    // The text must be exactly nine characters: three digits, a dot and five digits, as in
    // "438.50025".
    return text.size() == 9 && text[3] == QLatin1Char('.') && isDecimalText(QStringView(text).left(3))
        && isDecimalText(QStringView(text).mid(4));
}

} // namespace

CodecResult<quint32> encodeFrequency(const QString &frequency)
{
    if (frequency.isEmpty())
        return CodecResult<quint32>::success(EmptyFrequency);
    if (isFrequencyText(frequency)) {
        const QString decimals = frequency.mid(7, 2);
        for (const SubKilohertz &row : SubKilohertzTable) {
            if (decimals != QLatin1String(row.decimals))
                continue;
            quint32 field = 0;
            // For "438.50025", the digits 438500 make 0x438500, which is shifted up a byte and
            // joined with 0x04 for "25" to give 0x43850004.
            for (QChar digit : frequency.left(3) + frequency.mid(4, 3))
                field = field << 4 | quint32(digit.unicode() - '0');
            return CodecResult<quint32>::success(field << 8 | row.sixteenths);
        }
    }
    return CodecResult<quint32>::failure(notEncodable(QStringLiteral("%1 is not a channel frequency").arg(quoted(frequency))));
}

CodecResult<QString> decodeFrequency(quint32 field)
{
    // Only the first byte is checked, so any field that starts with FF reads as no frequency.
    if (field >> 24 == 0xFF)
        return CodecResult<QString>::success(QString());
    QString text;
    for (int shift = 28; shift >= 8; shift -= 4) {
        const quint32 digit = field >> shift & 0xF;
        if (digit > 9) {
            return CodecResult<QString>::failure(
                notDecodable(QStringLiteral("frequency field \"%1\" is not decimal").arg(hexNumber(field, 8))));
        }
        text += QLatin1Char(char('0' + digit));
        if (shift == 20)
            text += QLatin1Char('.');
    }
    // Sixteenths times 25 / 4 gives the last two decimals in 10 Hz: 0x04 gives 25, 0x0C gives 75,
    // and 0x02 gives 12 after integer division.
    text += QString::number((field & 0xFF) * 25 / 4).rightJustified(2, QLatin1Char('0'));
    return CodecResult<QString>::success(text);
}
