/*
 * Turns channels into rows of the exchange layout. Each Record starts from the default values.
 * writeRecord then fills location, name, frequencies, tones, mode, power and skip, and returns
 * NotEncodable at the first value that does not fit. channelCsvRecords gathers rows under the
 * header and collects the errors of refused channels. exportChannelCsv runs it over every channel
 * and encodes the rows to bytes.
 */
#include "ChannelCsvExport.h"

#include "ChannelCsvFields.h"
#include "CsvTable.h"
#include "RadioConfig.h"
#include "ToneCode.h"

#include <algorithm>

namespace {

// What a row holds unless its channel needs otherwise: columns a channel does
// not use still hold a valid value, as other programs expect.
constexpr std::pair<CsvColumn, const char *> DefaultColumnValues[] = {
    {CsvColumn::Offset, "0.000000"},      {CsvColumn::rToneFreq, "88.5"},  {CsvColumn::cToneFreq, "88.5"},
    {CsvColumn::DtcsCode, "023"},         {CsvColumn::DtcsPolarity, "NN"}, {CsvColumn::RxDtcsCode, "023"},
    {CsvColumn::CrossMode, "Tone->Tone"}, {CsvColumn::TStep, "5.00"},
};

// Other programs check a frequency against the channel's tuning step: 5 kHz
// unless a frequency is on the 6.25 kHz grid only.
constexpr qint64 CoarseStepHz = 5000;
constexpr char FineStep[] = "6.25";

class Record {
public:
    // The list is sized to every column so that set can index any CsvColumn; the defaults then
    // fill the columns other programs expect.
    Record()
        : m_fields(CsvColumnCount)
    {
        for (const auto &[column, value] : DefaultColumnValues)
            set(column, QLatin1String(value));
    }

    void set(CsvColumn c, const QString &value) { m_fields[int(c)] = value; }
    const QStringList &fields() const { return m_fields; }

private:
    QStringList m_fields;
};

Error refuse(int n, const QString &detail)
{
    return {ErrorCode::NotEncodable, QStringLiteral("channel %1").arg(n), detail};
}

Error frequencyHz(int n, const ChannelRecord &r, ChannelField f, const char *name, qint64 *hz)
{
    // Six decimals make the scaled value whole Hz: "438.5" gives 438500000.
    const auto parsed = parseCsvDecimal(r[f], HzDecimals);
    if (!parsed)
        return refuse(n, QStringLiteral("%1 %2 is not a frequency").arg(QLatin1String(name), quoted(r[f])));
    *hz = parsed->scaled;
    return {};
}

Error writeFrequencies(int n, const ChannelRecord &r, Record *record)
{
    qint64 rx = 0;
    if (Error e = frequencyHz(n, r, RxFreq, "RxFreq", &rx); e.failed())
        return e;
    std::optional<qint64> tx;
    // An empty TxFreq leaves tx unset, a receive-only channel written with Duplex "off".
    if (!r[TxFreq].isEmpty()) {
        qint64 hz = 0;
        if (Error e = frequencyHz(n, r, TxFreq, "TxFreq", &hz); e.failed())
            return e;
        tx = hz;
    }
    TxFrom rule = TxFrom::Nothing;
    if (tx)
        rule = *tx == rx ? TxFrom::Rx : *tx > rx ? TxFrom::RxPlusOffset : TxFrom::RxMinusOffset;
    // Each rule chosen above has a row in CsvDuplexes, so the dereference below always finds one.
    const auto duplex = std::find_if(std::begin(CsvDuplexes), std::end(CsvDuplexes),
                                     [rule](const CsvDuplex &d) { return d.tx == rule; });
    record->set(CsvColumn::Frequency, csvFrequencyText(rx));
    record->set(CsvColumn::Duplex, QLatin1String(duplex->duplex));
    if (tx)
        record->set(CsvColumn::Offset, csvFrequencyText(std::max(*tx, rx) - std::min(*tx, rx)));
    // A fine step is needed when either frequency misses the 5 kHz grid: 446006250 % 5000 = 1250
    // gives TStep 6.25.
    const bool coarse = rx % CoarseStepHz == 0 && (!tx || *tx % CoarseStepHz == 0);
    if (!coarse)
        record->set(CsvColumn::TStep, QLatin1String(FineStep));
    return {};
}

Error toneOf(int n, const ChannelRecord &r, ChannelField f, const char *name, const QString &offText, CsvTone *tone)
{
    // An empty tone is off, as the radio's tone field takes it.
    const int position = r[f].isEmpty() ? 0 : toneCodePosition(r[f], offText);
    // A position outside the tone list, including one the active language's tone text does not
    // name, refuses the channel.
    const std::optional<CsvTone> found = csvToneAt(position);
    if (!found)
        return refuse(n,
                      QStringLiteral("%1 %2 is not in the tone list of the active language")
                          .arg(QLatin1String(name), quoted(r[f])));
    *tone = *found;
    return {};
}

// The first mode that import reads back as these two tones.
const CsvToneMode &toneModeOf(const CsvTone &tx, const CsvTone &rx)
{
    // A mode fits when its source kinds match both tones. TSQL and DTCS read both sides from one
    // column, so they fit only equal values; unequal values fall to a cross mode with two columns.
    const auto fits = [&](const CsvToneMode &m) {
        if (toneSourceKind(m.tx) != tx.kind || toneSourceKind(m.rx) != rx.kind)
            return false;
        // Both sides read from one column only when they share its value.
        return tx.kind == CsvTone::Off || toneSourceColumn(m.tx) != toneSourceColumn(m.rx) || tx.value == rx.value;
    };
    // Every pair of off, CTCSS and DCS has a cross mode, so one always fits.
    return *std::find_if(std::begin(CsvToneModes), std::end(CsvToneModes), fits);
}

Error writeTones(int n, const ChannelRecord &r, const QString &offText, Record *record)
{
    CsvTone tx;
    CsvTone rx;
    if (Error e = toneOf(n, r, TxTone, "TxTone", offText, &tx); e.failed())
        return e;
    if (Error e = toneOf(n, r, RxTone, "RxTone", offText, &rx); e.failed())
        return e;
    const CsvToneMode &mode = toneModeOf(tx, rx);
    record->set(CsvColumn::Tone, QLatin1String(mode.tone));
    // Only cross modes carry a CrossMode, so the others keep the default "Tone->Tone".
    if (mode.crossMode[0] != '\0')
        record->set(CsvColumn::CrossMode, QLatin1String(mode.crossMode));
    // Writes each side's value into its source column; an Off side has none and leaves the
    // column's default. Under TSQL both sides write the same cToneFreq value.
    for (const auto &[source, tone] : {std::pair(mode.tx, tx), std::pair(mode.rx, rx)}) {
        if (const std::optional<CsvColumn> column = toneSourceColumn(source))
            record->set(*column, tone.value);
    }
    // An off tone keeps the default normal polarity, so DCS normal on transmit with receive off
    // gives "NN".
    record->set(CsvColumn::DtcsPolarity, QString(tx.polarity) + rx.polarity);
    return {};
}

Error writeRecord(int n, const ChannelRecord &r, const ValueTexts &w, Record *record)
{
    record->set(CsvColumn::Location, QString::number(n));
    record->set(CsvColumn::Name, r[Alias]);
    if (Error e = writeFrequencies(n, r, record); e.failed())
        return e;
    if (Error e = writeTones(n, r, w.OffText, record); e.failed())
        return e;

    // An empty bandwidth is taken as wide, an empty power as high and an empty scan add as on.
    const QString bandwidth = r[Bandwidth].isEmpty() ? w.WideText : r[Bandwidth];
    const auto mode = std::find_if(std::begin(CsvModeWords), std::end(CsvModeWords),
                                   [&](const CsvModeWord &m) { return w.*m.word == bandwidth; });
    if (mode == std::end(CsvModeWords))
        return refuse(n, QStringLiteral("Bandwidth %1 is not a word of the active language").arg(quoted(r[Bandwidth])));
    record->set(CsvColumn::Mode, QLatin1String(mode->mode));

    const QString power = r[Power].isEmpty() ? w.HighText : r[Power];
    if (power != w.HighText && power != w.LowText)
        return refuse(n, QStringLiteral("Power %1 is not a word of the active language").arg(quoted(r[Power])));
    const bool high = power == w.HighText;
    const auto level = std::find_if(std::begin(CsvPowerWords), std::end(CsvPowerWords),
                                    [high](const CsvPowerWord &p) { return p.high == high; });
    record->set(CsvColumn::Power, QLatin1String(level->power));

    const QString scan = r[ScanAdd].isEmpty() ? w.OnText : r[ScanAdd];
    if (scan != w.OnText && scan != w.OffText)
        return refuse(n, QStringLiteral("ScanAdd %1 is not a word of the active language").arg(quoted(r[ScanAdd])));
    // Skip stays empty unless the channel is left out of the scan.
    if (scan == w.OffText)
        record->set(CsvColumn::Skip, QLatin1String(CsvSkipMark));
    return {};
}

} // namespace

QVector<QStringList> channelCsvRecords(const RadioConfig &config, const QVector<int> &channels, QVector<Error> *skipped)
{
    QVector<QStringList> records{csvHeader()};
    for (const int n : channels) {
        // Out-of-range numbers and empty channels are passed over without a report.
        if (n < 1 || n > ChannelCount || config.channel(n).isEmpty())
            continue;
        const ChannelRecord &r = config.channel(n);
        Record record;
        // The first failing field refuses the whole channel, and its partly filled record is
        // dropped.
        if (Error e = writeRecord(n, r, config.valueTexts(), &record); e.failed())
            *skipped << e;
        else
            records << record.fields();
    }
    return records;
}

ChannelCsvExport exportChannelCsv(const RadioConfig &config)
{
    QVector<int> all;
    for (int n = 1; n <= ChannelCount; ++n)
        all << n;
    ChannelCsvExport result;
    const QVector<QStringList> records = channelCsvRecords(config, all, &result.skipped);
    // The header row is not a channel, hence the minus one.
    result.channelCount = int(records.size()) - 1;
    result.bytes = CsvTable::encode(records);
    return result;
}
