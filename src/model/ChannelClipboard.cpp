/*
 * Copies channels as CSV records joined by tabs, and reads pasted text back through the CSV
 * preview. A paste detects its separator from the first line and finds or supplies a header. It
 * then blanks the Location heading so that rows are not placed by that column.
 */
#include "ChannelClipboard.h"

#include "ChannelCsvExport.h"
#include "ChannelCsvFields.h"
#include "CsvTable.h"

#include <algorithm>

namespace {

constexpr QChar Tab = QLatin1Char('\t');

bool isColumn(const QString &field, CsvColumn column)
{
    return field.trimmed().compare(QLatin1String(CsvColumnNames[size_t(column)]), Qt::CaseInsensitive) == 0;
}

} // namespace

QString copyChannelsText(const RadioConfig &config, const QVector<int> &channels, QVector<Error> *skipped)
{
    QString text;
    for (const QStringList &record : channelCsvRecords(config, channels, skipped))
        text += CsvTable::line(record, Tab) + QLatin1Char('\n');
    return text;
}

Error previewChannelPaste(const QString &text, const ChannelCsvOptions &options, ChannelCsvPreview *preview)
{
    // Spreadsheets put tabs between cells; a line of a CSV file has none.
    const QChar separator = text.section(QLatin1Char('\n'), 0, 0).contains(Tab) ? Tab : QLatin1Char(',');
    QVector<CsvRecord> records;
    if (const Error error = CsvTable::parse(text, &records, separator); error.failed())
        return error;
    // The header candidate is the first non-blank record; blank leading lines are passed over.
    const auto header = std::find_if(records.begin(), records.end(), [](const CsvRecord &r) { return !r.isBlank(); });
    if (header == records.end()) {
        *preview = ChannelCsvPreview{options.words, {}, {}, 0};
        return {};
    }
    // A record counts as a header when any cell names Frequency, ignoring case and surrounding
    // spaces.
    const bool hasHeader = std::any_of(header->fields.begin(), header->fields.end(),
                                       [](const QString &f) { return isColumn(f, CsvColumn::Frequency); });
    if (hasHeader) {
        for (QString &field : header->fields) {
            // A cleared heading leaves its column unrecognised, so Location values are not heeded.
            if (isColumn(field, CsvColumn::Location))
                field.clear();
        }
    } else {
        QStringList columns = csvHeader();
        columns[int(CsvColumn::Location)].clear();
        // The header is inserted before the first non-blank record, so headerless rows are read in
        // csvHeader order, with Location blanked as well.
        records.insert(header, CsvRecord{0, columns});
    }
    return previewChannelCsv(records, options, preview);
}
