/*
 * Maps between tone-list positions and the CSV tone columns, and formats and parses CSV numbers.
 * Position 0 is off. Positions 1 to CtcssCount are CTCSS tones. Positions above DcsNormalBase are
 * normal DCS codes and those above DcsInvertedBase are inverted codes, all below ToneCodeCount.
 * csvToneAt and csvTonePosition are inverse lookups over the same tables.
 */
#include "ChannelCsvFields.h"

#include "ToneCode.h"

#include <algorithm>

namespace {

// Larger integer parts are held here; no frequency, tone or power comes near it.
constexpr qint64 MaxWhole = 1000000000;

constexpr int DcsDigits = 3;

} // namespace

CsvTone::Kind toneSourceKind(ToneSource source)
{
    switch (source) {
    case ToneSource::Off:
        return CsvTone::Off;
    case ToneSource::RToneFreq:
    case ToneSource::CToneFreq:
        return CsvTone::Ctcss;
    case ToneSource::DtcsCode:
    case ToneSource::RxDtcsCode:
        break;
    }
    // Both DCS sources fall through to here.
    return CsvTone::Dcs;
}

std::optional<CsvColumn> toneSourceColumn(ToneSource source)
{
    switch (source) {
    case ToneSource::Off:
        break;
    case ToneSource::RToneFreq:
        return CsvColumn::rToneFreq;
    case ToneSource::CToneFreq:
        return CsvColumn::cToneFreq;
    case ToneSource::DtcsCode:
        return CsvColumn::DtcsCode;
    case ToneSource::RxDtcsCode:
        return CsvColumn::RxDtcsCode;
    }
    return std::nullopt;
}

std::optional<CsvDecimal> parseCsvDecimal(QStringView text, int decimals)
{
    return parseDecimal(text, decimals, MaxWhole);
}

QString csvFrequencyText(qint64 hz)
{
    // 438500000 splits into 438 and 500000, padded to six digits: "438.500000"; 7400000 gives
    // "7.400000".
    return QStringLiteral("%1.%2").arg(hz / 1000000).arg(hz % 1000000, HzDecimals, 10, QLatin1Char('0'));
}

std::optional<CsvTone> csvToneAt(int position)
{
    if (position == 0)
        return CsvTone{};
    if (position >= 1 && position <= CtcssCount)
        return CsvTone{CsvTone::Ctcss, toneCodeText(position, QString()), CsvNormalPolarity};
    if (position > DcsNormalBase && position < ToneCodeCount) {
        const bool inverted = position > DcsInvertedBase;
        // Codes count from 1 after their base: DcsNormalBase + 1 is DcsCodes[0], and
        // DcsInvertedBase + 1 is also DcsCodes[0], inverted.
        const int code = DcsCodes[size_t(position - (inverted ? DcsInvertedBase : DcsNormalBase) - 1)];
        return CsvTone{CsvTone::Dcs, QString::number(code).rightJustified(DcsDigits, QLatin1Char('0')),
                       inverted ? CsvReversedPolarity : CsvNormalPolarity};
    }
    return std::nullopt;
}

std::optional<int> csvTonePosition(CsvTone::Kind kind, const QString &value, QChar polarity)
{
    switch (kind) {
    case CsvTone::Off:
        return 0;
    case CsvTone::Ctcss: {
        const auto tenths = parseCsvDecimal(value, 1);
        // A CTCSS value must be exact at one decimal: "88.5" and "88.50" give 885, while "88.55"
        // is refused.
        if (!tenths || !tenths->exact)
            return std::nullopt;
        const auto at = std::find(CtcssTenths.begin(), CtcssTenths.end(), tenths->scaled);
        if (at == CtcssTenths.end())
            return std::nullopt;
        return int(at - CtcssTenths.begin()) + 1;
    }
    case CsvTone::Dcs: {
        // Up to three digits with no point: "23" and "023" both give 23, but "0023" is refused by
        // its length.
        if (value.isEmpty() || value.size() > DcsDigits || value.contains(QLatin1Char('.')))
            return std::nullopt;
        const auto code = parseCsvDecimal(value, 0);
        if (!code)
            return std::nullopt;
        const auto at = std::find(DcsCodes.begin(), DcsCodes.end(), code->scaled);
        if (at == DcsCodes.end())
            return std::nullopt;
        // Any polarity other than the reversed mark is taken as normal.
        const int base = polarity == CsvReversedPolarity ? DcsInvertedBase : DcsNormalBase;
        return base + int(at - DcsCodes.begin()) + 1;
    }
    }
    return std::nullopt;
}

QStringList csvHeader()
{
    // The headings follow CsvColumnNames, in the order of CsvColumn, so each heading's index is
    // its column.
    QStringList header;
    for (const char *name : CsvColumnNames)
        header << QLatin1String(name);
    return header;
}
