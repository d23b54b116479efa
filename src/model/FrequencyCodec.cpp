#include "FrequencyCodec.h"

#include "HexText.h"

#include <array>

namespace {

// Last two decimals of a frequency and the 62.5 Hz count the radio stores for them.
struct SubKilohertz {
    const char *decimals;
    const char *byte;
};
constexpr std::array<SubKilohertz, 4> SubKilohertzTable = {{
    {"00", "00"},
    {"25", "04"},
    {"50", "08"},
    {"75", "0C"},
}};

bool isFrequencyText(const QString &text)
{
    return text.size() == 9 && text[3] == QLatin1Char('.') && isDecimalText(QStringView(text).left(3))
        && isDecimalText(QStringView(text).mid(4));
}

} // namespace

CodecResult<QString> WriteFre(const QString &frequency)
{
    if (frequency.isEmpty())
        return CodecResult<QString>::success(QStringLiteral("FFFFFFFF"));
    if (isFrequencyText(frequency)) {
        const QString decimals = frequency.mid(7, 2);
        for (const SubKilohertz &row : SubKilohertzTable) {
            if (decimals == QLatin1String(row.decimals))
                return CodecResult<QString>::success(frequency.left(3) + frequency.mid(4, 3) + QLatin1String(row.byte));
        }
    }
    return CodecResult<QString>::failure(QStringLiteral("\"%1\" is not a channel frequency").arg(frequency));
}

CodecResult<QString> decodeFrequency(QStringView field)
{
    if (field.size() != 8 || !fromHexText(field))
        return CodecResult<QString>::failure(QStringLiteral("frequency field \"%1\" is not eight hex digits").arg(field));
    if (field.left(2).compare(QLatin1String("FF"), Qt::CaseInsensitive) == 0)
        return CodecResult<QString>::success(QString());
    if (!isDecimalText(field.left(6)))
        return CodecResult<QString>::failure(QStringLiteral("frequency field \"%1\" is not decimal").arg(field));
    const int sixteenths = *hexToInt(field.mid(6, 2));
    QString text = field.left(3).toString();
    text += QLatin1Char('.');
    text += field.mid(3, 3);
    text += QString::number(sixteenths * 25 / 4).rightJustified(2, QLatin1Char('0'));
    return CodecResult<QString>::success(text);
}
