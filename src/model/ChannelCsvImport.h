#pragma once

#include "BandRange.h"
#include "ChannelRecord.h"
#include "CsvTable.h"
#include "Error.h"
#include "ValueTexts.h"

#include <QVector>
#include <optional>

class RadioConfig;

// What an import needs to know about the radio it fills.
struct ChannelCsvOptions {
    ValueTexts words; // the active language's value words
    std::optional<BandRange> band; // the receive range channel frequencies lie in, when known
    int start = 1; // the first channel; rows with a Location are shifted by start - 1
};

// The active words and the band a typed frequency is held to.
ChannelCsvOptions channelCsvOptions(const RadioConfig &config, int start = 1);

// Something the user is told about one row: why it was left out, or what
// was changed in it on the way in.
struct CsvRowNote {
    enum Kind {
        // The row is skipped.
        PastLastChannel, // its place would be beyond channel 199
        ChannelTaken, // an earlier row has the same place
        NoFrequency,
        NotANumber, // a frequency or offset that cannot be read
        OffGrid, // a frequency off the 5 kHz and 6.25 kHz grids
        OutsideBand, // a frequency outside the radio's band
        OutOfRange, // a frequency no channel can hold
        UnknownDuplex,
        UnknownToneMode,
        UnknownCrossMode,
        ToneNotInList, // a tone or DCS code the radio does not have
        BadPolarity,
        UnknownMode, // a mode other than FM and NFM
        // The row is imported with a change.
        NameChanged,
        LocationIgnored, // Location not 1..199: the row fills the next free channel
        PowerUnknown, // a power level that is neither a word nor watts: low power
    };

    int line = 0;
    Kind kind = NoFrequency;
    QString detail;

    bool skipsRow() const { return kind < NameChanged; }
    // "line 12: skipped: ..." or "line 12: ...".
    QString text() const;
};

// One row that will become a channel.
struct CsvChannel {
    int channel = 0; // 1..199
    int line = 0;
    ChannelRecord record;
};

// An import as the user is to see it before anything changes: the channels
// in channel order, and every row skipped or changed in line order.
struct ChannelCsvPreview {
    ValueTexts words; // the channels hold these words
    QVector<CsvChannel> channels;
    QVector<CsvRowNote> notes;
    int rowCount = 0; // data rows read, blank rows not counted

    bool allImported() const;
    // The rows a note says were skipped.
    int skippedRows() const;
};

// Reads a file's bytes (UTF-8 or GBK, see CsvTable) into a preview. Fails
// when the text cannot be read or has no Frequency column; options.start
// must be 1..199.
Error previewChannelCsv(const QByteArray &bytes, const ChannelCsvOptions &options, ChannelCsvPreview *preview);
// The same from records already split; the first non-blank record is the header.
Error previewChannelCsv(const QVector<CsvRecord> &records, const ChannelCsvOptions &options,
                        ChannelCsvPreview *preview);

// Puts every channel of the preview into config, over whatever those
// channels held. Refused, changing nothing, when the configuration's value
// words are no longer the preview's (the language was switched meanwhile) or a
// channel number is out of range.
Error applyChannelCsv(const ChannelCsvPreview &preview, RadioConfig &config);
