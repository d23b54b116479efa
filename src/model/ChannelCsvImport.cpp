/*
 * Turns CSV records, a header line and then data rows, into a preview of channels and notes, and
 * later writes that preview into a RadioConfig. previewChannelCsv maps header names to columns and
 * finds the highest watts figure in the file. An Importer then reads every Row into a ReadRow, or
 * skips it with a note, and finally places the stored rows: rows with a Location first, then the
 * rest in free channels. A Row only points at its CsvRecord and at the Columns array, so both must
 * outlive it. applyChannelCsv writes nothing unless the preview's value words still match the
 * configuration.
 */
#include "ChannelCsvImport.h"

#include "ChannelCsvFields.h"
#include "FrequencyNormaliser.h"
#include "InputRules.h"
#include "RadioConfig.h"
#include "ToneCode.h"

#include <algorithm>
#include <array>

namespace {

// Band limits are whole MHz and frequencies are Hz, so checkFrequency scales the band by this.
constexpr qint64 HzPerMHz = 1000000;
// The channel grid: a frequency is a multiple of one of these.
constexpr qint64 GridHz[] = {5000, 6250};
// A channel shows three digits of MHz and keeps 10 Hz steps.
constexpr qint64 MaxChannelHz = 1000 * HzPerMHz - 10;

// aliasOf stops as soon as this many characters have been kept.
constexpr int AliasLength = 6;
// The alias editors let codes 127 to 255 through, but the radio's text code has
// no character for them: they would vanish on the way to the radio.
constexpr char16_t FirstUnstorableAliasCode = 127;

// Power figures keep three decimals, so "5W" and "5.000" give the same figure, and both count as
// high when 5 is the file's highest.
constexpr int PowerDecimals = 3;

using Columns = std::array<int, CsvColumnCount>; // record field of each column, -1 when absent

// Why a row is skipped: kind becomes the note's kind and detail becomes its text.
struct Rejection {
    CsvRowNote::Kind kind;
    QString detail;
};

// Compares the whole cell, ignoring case; callers pass cells that are already trimmed.
bool sameWord(const QString &cell, const char *word)
{
    return cell.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Drops trailing zeros but keeps one decimal: a text such as "145.500000" becomes "145.5" and
// "146.000000" stops at "146.0". Negative values come from a minus offset and are written with a
// leading '-'.
QString mhzText(qint64 hz)
{
    if (hz < 0)
        return QLatin1Char('-') + mhzText(-hz);
    QString text = csvFrequencyText(hz);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

// A read-only view of one record through the column map; it copies neither the record nor the map.
class Row {
public:
    Row(const CsvRecord &record, const Columns &columns)
        : m_record(&record)
        , m_columns(&columns)
    {
    }

    int line() const { return m_record->line; }
    // An absent column (-1) and a record shorter than the header both give an empty string, so a
    // missing cell reads like an empty one.
    QString raw(CsvColumn c) const
    {
        const int at = (*m_columns)[size_t(c)];
        return at >= 0 && at < m_record->fields.size() ? m_record->fields.at(at) : QString();
    }
    // Most cells are read trimmed; Name is read raw so that surrounding spaces count as a change.
    QString cell(CsvColumn c) const { return raw(c).trimmed(); }

private:
    const CsvRecord *m_record;
    const Columns *m_columns;
};

// Each known column takes the first header field whose trimmed name matches it; a later field with
// the same name is ignored because the slot is no longer -1.
Columns findColumns(const CsvRecord &header)
{
    Columns columns;
    columns.fill(-1);
    for (int i = 0; i < header.fields.size(); ++i) {
        const QString name = header.fields.at(i).trimmed();
        for (int c = 0; c < CsvColumnCount; ++c) {
            if (columns[size_t(c)] < 0 && sameWord(name, CsvColumnNames[size_t(c)]))
                columns[size_t(c)] = i;
        }
    }
    return columns;
}

// A frequency is taken as it is or not at all: off the grid, outside the band
// or beyond what a channel can show, the row is refused rather than pulled
// into place as a typed frequency would be.
std::optional<Rejection> checkFrequency(const QString &what, qint64 hz, bool exact,
                                        const std::optional<BandRange> &band)
{
    // The band is checked first, so a frequency that is both outside the band and too high is
    // reported as OutsideBand.
    if (band && (hz < band->lower * HzPerMHz || hz > band->upper * HzPerMHz))
        return Rejection{CsvRowNote::OutsideBand,
                         QStringLiteral("%1 %2 MHz is outside the band %3-%4 MHz")
                             .arg(what, mhzText(hz))
                             .arg(band->lower)
                             .arg(band->upper)};
    // This also catches zero and a negative transmit frequency produced by a minus offset.
    if (hz <= 0 || hz > MaxChannelHz)
        return Rejection{CsvRowNote::OutOfRange,
                         QStringLiteral("%1 %2 MHz is not above 0 and below 1000 MHz").arg(what, mhzText(hz))};
    if (!exact)
        return Rejection{CsvRowNote::OffGrid,
                         QStringLiteral("%1 has digits below 1 Hz, off the 5 kHz and 6.25 kHz "
                                        "channel grid")
                             .arg(what)};
    // 145.00625 MHz is 145,006,250 Hz, which is 6250 × 23201 and so accepted. 145.0075 MHz leaves
    // 2500 over a multiple of 5000 and 1250 over a multiple of 6250, so the row is refused.
    if (std::none_of(std::begin(GridHz), std::end(GridHz), [hz](qint64 g) { return hz % g == 0; }))
        return Rejection{
            CsvRowNote::OffGrid,
            QStringLiteral("%1 %2 MHz is not on the 5 kHz or 6.25 kHz channel grid").arg(what, mhzText(hz))};
    return std::nullopt;
}

// value is written only on success; scaled holds Hz and exact says whether the text fitted
// HzDecimals.
std::optional<Rejection> readMHz(const Row &row, CsvColumn column, CsvDecimal *value)
{
    const QString text = row.cell(column);
    const auto parsed = parseCsvDecimal(text, HzDecimals);
    if (!parsed)
        return Rejection{CsvRowNote::NotANumber,
                         QStringLiteral("%1 %2 is not a number of MHz")
                             .arg(QLatin1String(CsvColumnNames[size_t(column)]), quoted(text))};
    *value = *parsed;
    return std::nullopt;
}

// Transmit frequency in Hz from Duplex and Offset; nothing for a receive-only channel.
std::optional<Rejection> readTx(const Row &row, qint64 rxHz, const std::optional<BandRange> &band,
                                std::optional<qint64> *txHz)
{
    // An empty Duplex must also be found in CsvDuplexes; any cell that no entry matches skips the
    // row.
    const QString duplex = row.cell(CsvColumn::Duplex);
    const auto rule = std::find_if(std::begin(CsvDuplexes), std::end(CsvDuplexes),
                                   [&](const CsvDuplex &d) { return sameWord(duplex, d.duplex); });
    if (rule == std::end(CsvDuplexes))
        return Rejection{CsvRowNote::UnknownDuplex,
                         QStringLiteral("Duplex %1 is not empty, +, -, split or off").arg(quoted(duplex))};
    // Simplex: transmit on the receive frequency, and Offset is not read at all.
    if (rule->tx == TxFrom::Rx) {
        *txHz = rxHz;
        return std::nullopt;
    }
    // Receive-only: no transmit frequency, and Offset is ignored.
    if (rule->tx == TxFrom::Nothing) {
        txHz->reset();
        return std::nullopt;
    }
    CsvDecimal offset;
    if (auto bad = readMHz(row, CsvColumn::Offset, &offset))
        return bad;
    // For a split rule the offset itself is the transmit frequency. With plus or minus it shifts
    // the receive frequency: 145.600 and + 0.6 gives 146.200 MHz.
    qint64 hz = offset.scaled;
    if (rule->tx == TxFrom::RxPlusOffset)
        hz = rxHz + offset.scaled;
    else if (rule->tx == TxFrom::RxMinusOffset)
        hz = rxHz - offset.scaled;
    // Only the offset's exactness is passed on, because the receive frequency was already checked
    // as exact.
    if (auto bad = checkFrequency(QStringLiteral("transmit frequency"), hz, offset.exact, band))
        return bad;
    *txHz = hz;
    return std::nullopt;
}

// The positions in the tone list of the transmit and the receive tone.
std::optional<Rejection> readTones(const Row &row, int *txPosition, int *rxPosition)
{
    // The first CsvToneModes entry matching Tone wins if its crossMode is empty (any CrossMode) or
    // matches. toneKnown tells an unknown Tone apart from a known Tone with an unknown CrossMode.
    const QString tone = row.cell(CsvColumn::Tone);
    const QString crossMode = row.cell(CsvColumn::CrossMode);
    const CsvToneMode *mode = nullptr;
    bool toneKnown = false;
    for (const CsvToneMode &m : CsvToneModes) {
        if (!sameWord(tone, m.tone))
            continue;
        toneKnown = true;
        if (m.crossMode[0] == '\0' || sameWord(crossMode, m.crossMode)) {
            mode = &m;
            break;
        }
    }
    if (!toneKnown)
        return Rejection{CsvRowNote::UnknownToneMode,
                         QStringLiteral("Tone %1 is not empty, Tone, TSQL, DTCS or Cross").arg(quoted(tone))};
    if (!mode)
        return Rejection{CsvRowNote::UnknownCrossMode,
                         QStringLiteral("CrossMode %1 is not a cross mode the radio can do").arg(quoted(crossMode))};

    QString polarities = row.cell(CsvColumn::DtcsPolarity).toUpper();
    // An empty DtcsPolarity means normal on both sides.
    if (polarities.isEmpty())
        polarities = QString(2, CsvNormalPolarity);
    const bool usesDcs = toneSourceKind(mode->tx) == CsvTone::Dcs || toneSourceKind(mode->rx) == CsvTone::Dcs;
    const bool polaritiesValid = polarities.size() == 2
        && std::all_of(polarities.begin(), polarities.end(),
                       [](QChar p) { return p == CsvNormalPolarity || p == CsvReversedPolarity; });
    // Polarity is enforced only when a side uses DCS; otherwise a bad cell is ignored and normal
    // polarity is used for both sides.
    if (usesDcs && !polaritiesValid)
        return Rejection{
            CsvRowNote::BadPolarity,
            QStringLiteral("DtcsPolarity %1 is not two of N and R").arg(quoted(row.cell(CsvColumn::DtcsPolarity)))};

    // Side 0 is transmit and side 1 is receive, so the first polarity letter belongs to transmit
    // and the second to receive.
    const std::pair<ToneSource, int *> sides[] = {{mode->tx, txPosition}, {mode->rx, rxPosition}};
    for (int side = 0; side < 2; ++side) {
        const auto [source, position] = sides[side];
        const std::optional<CsvColumn> column = toneSourceColumn(source);
        const QString value = column ? row.cell(*column) : QString();
        const QChar polarity = polaritiesValid ? polarities.at(side) : CsvNormalPolarity;
        // A source with no column is looked up with an empty value.
        const std::optional<int> found = csvTonePosition(toneSourceKind(source), value, polarity);
        if (!found)
            return Rejection{CsvRowNote::ToneNotInList,
                             QStringLiteral("%1 %2 is not in the radio's tone list")
                                 .arg(QLatin1String(CsvColumnNames[size_t(*column)]), quoted(value))};
        *position = *found;
    }
    return std::nullopt;
}

std::optional<Rejection> readBandwidth(const Row &row, const ValueTexts &words, QString *bandwidth)
{
    const QString mode = row.cell(CsvColumn::Mode);
    // An empty Mode cell means wide.
    if (mode.isEmpty()) {
        *bandwidth = words.WideText;
        return std::nullopt;
    }
    // m.word is a pointer to a member of ValueTexts, so the bandwidth is stored in the active
    // language's word.
    for (const CsvModeWord &m : CsvModeWords) {
        if (sameWord(mode, m.mode)) {
            *bandwidth = words.*m.word;
            return std::nullopt;
        }
    }
    return Rejection{CsvRowNote::UnknownMode, QStringLiteral("Mode %1 is not FM or NFM").arg(quoted(mode))};
}

std::optional<qint64> powerFigure(QString power)
{
    // A trailing W is optional and any case, and spaces before it are trimmed after the chop, so
    // "5W", "5 w" and "5" give the same figure.
    if (power.endsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        power.chop(1);
    const auto figure = parseCsvDecimal(power.trimmed(), PowerDecimals);
    return figure ? std::optional<qint64>(figure->scaled) : std::nullopt;
}

const CsvPowerWord *powerWord(const QString &power)
{
    for (const CsvPowerWord &w : CsvPowerWords) {
        if (sameWord(power, w.power))
            return &w;
    }
    return nullptr;
}

// Upper case, alias characters only, six at most.
QString aliasOf(const QString &name)
{
    QString alias;
    for (const QChar c : name.trimmed()) {
        const std::optional<QChar> accepted = InputRules::acceptKey(CharSet::Alias, c);
        // Characters that acceptKey refuses, or maps to a code from FirstUnstorableAliasCode up,
        // are dropped. The kept character is acceptKey's result, which may differ from the typed
        // one.
        if (accepted && accepted->unicode() < FirstUnstorableAliasCode)
            alias += *accepted;
        if (alias.size() == AliasLength)
            break;
    }
    return alias;
}

// The New-channel defaults, taken from the rule the channel table uses.
ChannelRecord newChannelDefaults(const ValueTexts &words)
{
    // A throwaway configuration gives channel 1 a receive frequency and then applies the
    // new-channel rule. readChannel later overwrites every frequency and tone field it sets.
    RadioConfig scratch;
    scratch.setValueTexts(words);
    scratch.setField(1, RxFreq, QStringLiteral("0"));
    scratch.applyNewChannelDefaults(1);
    return scratch.channel(1);
}

// A row read into a channel, waiting for its place.
struct ReadRow {
    int line = 0;
    ChannelRecord record;
    // location and ignoredLocation are exclusive. An empty Location cell leaves both empty, so it
    // is placed without a note.
    std::optional<int> location; // a Location of 1..199
    QString ignoredLocation; // a Location that is not
    QVector<CsvRowNote> changes; // told only when the row finds a place
};

// Reads all rows before placing any, so rows with a Location claim their channels before rows
// without one, whatever their order in the file. note and add write straight into the caller's
// preview.
class Importer {
public:
    // highestPower: the highest figure in watts the file names, which is high power.
    Importer(const ChannelCsvOptions &options, std::optional<qint64> highestPower, ChannelCsvPreview &preview)
        : m_options(options)
        , m_preview(preview)
        , m_defaults(newChannelDefaults(options.words))
        , m_highestPower(highestPower)
    {
    }

    // A rejected row is noted at once and never stored. A stored row's change notes wait in
    // changes until add.
    void read(const Row &row)
    {
        ReadRow read;
        read.line = row.line();
        if (auto bad = readChannel(row, &read.record))
            return note(row.line(), bad->kind, bad->detail);
        const QString name = row.raw(CsvColumn::Name);
        // The alias is built from the raw name, so a name that differs only by surrounding spaces
        // or letter case is reported as changed.
        read.record[Alias] = aliasOf(name);
        if (read.record[Alias] != name)
            read.changes << CsvRowNote{
                row.line(), CsvRowNote::NameChanged,
                QStringLiteral("Name %1 becomes %2").arg(quoted(name), quoted(read.record[Alias]))};
        const QString power = row.cell(CsvColumn::Power);
        // Example: a file with 5W and 1W rows makes 5W high and 1W low. An unreadable power is low
        // and noted, while an empty one is high.
        read.record[Power] = isHighPower(power) ? m_options.words.HighText : m_options.words.LowText;
        if (!power.isEmpty() && !powerWord(power) && !powerFigure(power))
            read.changes << CsvRowNote{row.line(), CsvRowNote::PowerUnknown,
                                       QStringLiteral("Power %1 is not a power level: low power").arg(quoted(power))};
        // Only a Skip cell equal to CsvSkipMark turns scanning off; every other value turns it on.
        read.record[ScanAdd]
            = sameWord(row.cell(CsvColumn::Skip), CsvSkipMark) ? m_options.words.OffText : m_options.words.OnText;

        const QString location = row.cell(CsvColumn::Location);
        // Read with no decimals: "12" is channel 12 and "12.5" is not exact. "0", a number past
        // ChannelCount or any text goes to ignoredLocation.
        const auto number = parseCsvDecimal(location, 0);
        if (number && number->exact && number->scaled >= 1 && number->scaled <= ChannelCount)
            read.location = int(number->scaled);
        else
            read.ignoredLocation = location;
        m_rows << read;
    }

    // Rows with a Location first, at Location + start - 1; then the others
    // in consecutive free channels from start.
    void place()
    {
        std::array<int, ChannelCount + 1> lineOf{}; // by channel; 0 while free
        for (const ReadRow &r : std::as_const(m_rows)) {
            if (!r.location)
                continue;
            // Example: start 10 and Location 5 give channel 14.
            const int channel = *r.location + m_options.start - 1;
            if (channel > ChannelCount)
                note(r.line, CsvRowNote::PastLastChannel,
                     QStringLiteral("Location %1 from channel %2 is channel %3, past %4")
                         .arg(*r.location)
                         .arg(m_options.start)
                         .arg(channel)
                         .arg(ChannelCount));
            else if (lineOf[size_t(channel)])
                note(
                    r.line, CsvRowNote::ChannelTaken,
                    QStringLiteral("channel %1 is already taken by line %2").arg(channel).arg(lineOf[size_t(channel)]));
            else
                add(channel, r, lineOf);
        }
        // next only moves forward, so rows without a Location keep file order and channels below
        // start are never used.
        int next = m_options.start;
        for (const ReadRow &r : std::as_const(m_rows)) {
            if (r.location)
                continue;
            while (next <= ChannelCount && lineOf[size_t(next)])
                ++next;
            // Once the channels run out, every remaining row without a Location is skipped with
            // this note.
            if (next > ChannelCount) {
                note(r.line, CsvRowNote::PastLastChannel, QStringLiteral("no free channel up to %1").arg(ChannelCount));
                continue;
            }
            if (!r.ignoredLocation.isEmpty())
                note(r.line, CsvRowNote::LocationIgnored,
                     QStringLiteral("Location %1 is not 1 to %2: channel %3")
                         .arg(quoted(r.ignoredLocation))
                         .arg(ChannelCount)
                         .arg(next));
            add(next, r, lineOf);
        }
        std::sort(m_preview.channels.begin(), m_preview.channels.end(),
                  [](const CsvChannel &a, const CsvChannel &b) { return a.channel < b.channel; });
        // The sort is stable, so the notes of one line keep the order they were added in:
        // rejections and placement notes first, then the row's changes.
        std::stable_sort(m_preview.notes.begin(), m_preview.notes.end(),
                         [](const CsvRowNote &a, const CsvRowNote &b) { return a.line < b.line; });
    }

private:
    // Checks run in a fixed order and the first failure is returned. record is assigned only after
    // every check has passed.
    std::optional<Rejection> readChannel(const Row &row, ChannelRecord *record) const
    {
        const QString frequency = row.cell(CsvColumn::Frequency);
        if (frequency.isEmpty())
            return Rejection{CsvRowNote::NoFrequency, QStringLiteral("the row has no Frequency")};
        CsvDecimal rx;
        if (auto bad = readMHz(row, CsvColumn::Frequency, &rx))
            return bad;
        if (auto bad = checkFrequency(QStringLiteral("frequency"), rx.scaled, rx.exact, m_options.band))
            return bad;
        std::optional<qint64> tx;
        if (auto bad = readTx(row, rx.scaled, m_options.band, &tx))
            return bad;
        int txTone = 0;
        int rxTone = 0;
        if (auto bad = readTones(row, &txTone, &rxTone))
            return bad;
        QString bandwidth;
        if (auto bad = readBandwidth(row, m_options.words, &bandwidth))
            return bad;

        ChannelRecord &r = *record;
        r = m_defaults;
        // frequencyText takes 10 Hz units. Every grid frequency is a multiple of 5000 or 6250 Hz,
        // so the division drops nothing.
        r[RxFreq] = FrequencyNormaliser::frequencyText(rx.scaled / 10);
        r[TxFreq] = tx ? FrequencyNormaliser::frequencyText(*tx / 10) : QString();
        // The tone text and the code both come from the same list position, with position 0 shown
        // as the Off word.
        r[RxTone] = toneCodeText(rxTone, m_options.words.OffText);
        r[TxTone] = toneCodeText(txTone, m_options.words.OffText);
        r[RxCode] = QString::number(rxTone);
        r[TxCode] = QString::number(txTone);
        r[Bandwidth] = bandwidth;
        return std::nullopt;
    }

    bool isHighPower(const QString &power) const
    {
        if (power.isEmpty())
            return true;
        if (const CsvPowerWord *word = powerWord(power))
            return word->high;
        const auto figure = powerFigure(power);
        // figure is set here, so the comparison holds only when the file has a highest figure and
        // this figure equals it.
        return figure && figure == m_highestPower;
    }

    // Marks the channel as taken by this line and releases the row's deferred change notes into
    // the preview.
    void add(int channel, const ReadRow &r, std::array<int, ChannelCount + 1> &lineOf)
    {
        lineOf[size_t(channel)] = r.line;
        m_preview.channels << CsvChannel{channel, r.line, r.record};
        m_preview.notes << r.changes;
    }

    void note(int line, CsvRowNote::Kind kind, const QString &detail)
    {
        m_preview.notes << CsvRowNote{line, kind, detail};
    }

    const ChannelCsvOptions &m_options;
    ChannelCsvPreview &m_preview;
    const ChannelRecord m_defaults;
    const std::optional<qint64> m_highestPower;
    QVector<ReadRow> m_rows;
};

} // namespace

ChannelCsvOptions channelCsvOptions(const RadioConfig &config, int start)
{
    // The band the import holds frequencies to is the same channelBand that typed frequencies are
    // normalised against.
    return {config.valueTexts(), config.channelBand(), start};
}

QString CsvRowNote::text() const
{
    return skipsRow() ? QStringLiteral("line %1: skipped: %2").arg(line).arg(detail)
                      : QStringLiteral("line %1: %2").arg(line).arg(detail);
}

// Change notes do not count; only notes that skip a row make this false.
bool ChannelCsvPreview::allImported() const
{
    return skippedRows() == 0;
}

int ChannelCsvPreview::skippedRows() const
{
    return int(std::count_if(notes.begin(), notes.end(), [](const CsvRowNote &n) { return n.skipsRow(); }));
}

Error previewChannelCsv(const QByteArray &bytes, const ChannelCsvOptions &options, ChannelCsvPreview *preview)
{
    QString text;
    // A decode or parse error is returned unchanged, and preview is left as it was.
    if (Error e = CsvTable::decodeText(bytes, &text); e.failed())
        return e;
    QVector<CsvRecord> records;
    if (Error e = CsvTable::parse(text, &records); e.failed())
        return e;
    return previewChannelCsv(records, options, preview);
}

Error previewChannelCsv(const QVector<CsvRecord> &records, const ChannelCsvOptions &options, ChannelCsvPreview *preview)
{
    // Every check that can fail runs before preview is written, so a failed call leaves it
    // untouched.
    if (options.start < 1 || options.start > ChannelCount)
        return {ErrorCode::BadUsage, QString(),
                QStringLiteral("the first channel must be 1 to %1, not %2").arg(ChannelCount).arg(options.start)};
    const auto header = std::find_if(records.begin(), records.end(), [](const CsvRecord &r) { return !r.isBlank(); });
    if (header == records.end())
        return {ErrorCode::FileFormat, QString(), QStringLiteral("the file holds no header line")};
    const Columns columns = findColumns(*header);
    if (columns[size_t(CsvColumn::Frequency)] < 0)
        return {ErrorCode::FileFormat, QStringLiteral("line %1").arg(header->line),
                QStringLiteral("the header has no Frequency column")};

    // Blank records after the header are neither read nor counted in rowCount.
    QVector<Row> rows;
    for (auto r = header + 1; r != records.end(); ++r) {
        if (!r->isBlank())
            rows << Row(*r, columns);
    }
    // Rows that are skipped later still count here: a skipped 10W row makes 10 the highest, so a
    // 5W row comes out low.
    std::optional<qint64> highestPower;
    for (const Row &row : std::as_const(rows)) {
        const auto figure = powerFigure(row.cell(CsvColumn::Power));
        if (figure && (!highestPower || *figure > *highestPower))
            highestPower = figure;
    }

    // The preview is built in a local and copied out only after placing has finished.
    ChannelCsvPreview result;
    result.words = options.words;
    result.rowCount = int(rows.size());
    Importer importer(options, highestPower, result);
    for (const Row &row : std::as_const(rows))
        importer.read(row);
    importer.place();
    *preview = result;
    return {};
}

Error applyChannelCsv(const ChannelCsvPreview &preview, RadioConfig &config)
{
    if (preview.words != config.valueTexts())
        return {ErrorCode::BadUsage, QString(),
                QStringLiteral("the language was switched after the import was read; read it again")};
    // All channel numbers are checked before any is written, so a refusal changes nothing.
    for (const CsvChannel &c : preview.channels) {
        if (c.channel < 1 || c.channel > ChannelCount)
            return {ErrorCode::BadUsage, QStringLiteral("line %1").arg(c.line),
                    QStringLiteral("channel %1 is not 1 to %2").arg(c.channel).arg(ChannelCount)};
    }
    for (const CsvChannel &c : preview.channels)
        config.setChannel(c.channel, c.record);
    return {};
}
