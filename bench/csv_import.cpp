// Times a CSV import of 199 channels: decoding and splitting the file, reading
// every row into a preview, and applying it to the configuration.
#include "model/ChannelCsvExport.h"
#include "model/ChannelCsvImport.h"
#include "model/FrequencyNormaliser.h"
#include "model/RadioConfig.h"
#include "model/ToneCode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 50 rounds; after sorting, the median is element 25.
constexpr int Rounds = 50;
// The exit status depends on the median staying under this many milliseconds.
constexpr double TargetMs = 50;

// A full table with a spread of tones, offsets, words and aliases, exported
// as the file to import.
QByteArray fullTableFile(const ValueTexts &w)
{
    RadioConfig config;
    config.setValueTexts(w);
    // Channel n's receive frequency is 43000000 + n × 1250 in frequencyText's units; for example,
    // channel 2 gets 43002500.
    for (int n = 1; n <= ChannelCount; ++n) {
        config.setField(n, RxFreq, FrequencyNormaliser::frequencyText(43000000 + qint64(n) * 1250));
        config.applyNewChannelDefaults(n);
        // Transmit tones cycle through n mod ToneCodeCount, and receive tones through 37n. Channel
        // 2, for example, gets tone 2 and tone 74 mod ToneCodeCount, so the two columns vary
        // independently.
        const int txTone = n % ToneCodeCount;
        const int rxTone = (n * 37) % ToneCodeCount;
        config.setField(n, TxTone, toneCodeText(txTone, w.OffText));
        config.setField(n, RxTone, toneCodeText(rxTone, w.OffText));
        config.setField(n, TxCode, QString::number(txTone));
        config.setField(n, RxCode, QString::number(rxTone));
        // Every third channel gets a transmit frequency of its own, 43500000 + n × 1250, so the
        // file mixes such rows with the rest.
        if (n % 3 == 0)
            config.setField(n, TxFreq, FrequencyNormaliser::frequencyText(43500000 + qint64(n) * 1250));
        config.setField(n, Alias, QStringLiteral("CH%1").arg(n));
    }
    return exportChannelCsv(config).bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const ValueTexts words = ValueTexts::simplifiedChinese();
    const QByteArray file = fullTableFile(words);

    RadioConfig config;
    config.setValueTexts(words);
    // A band is selected before the loop; channelCsvOptions takes its options from this
    // configuration.
    config.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
    std::vector<qint64> times;
    int channels = 0;
    for (int i = 0; i < Rounds; ++i) {
        // Clearing happens before the timer starts, so each round applies into an empty table and
        // the rounds do equal work.
        config.clearChannels();
        QElapsedTimer timer;
        timer.start();
        ChannelCsvPreview preview;
        const Error read = previewChannelCsv(file, channelCsvOptions(config), &preview);
        const Error applied = applyChannelCsv(preview, config);
        times.push_back(timer.nsecsElapsed());
        // A preview note also fails the run, even when read and applied both succeeded; the
        // message printed is then applied's text.
        if (read.failed() || applied.failed() || !preview.notes.isEmpty()) {
            std::printf("import failed: %s\n", qPrintable(read.failed() ? read.text() : applied.text()));
            return 1;
        }
        // The row count from the last preview, reported after the loop together with the file
        // size.
        channels = int(preview.channels.size());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2] / 1e6;
    std::printf("%-52s median %8.3f ms   min %8.3f ms   max %8.3f ms\n", "CSV import: read, preview and apply 199 rows",
                median, times.front() / 1e6, times.back() / 1e6);
    std::printf("  %d channels from %lld bytes; target under %.0f ms: %s\n", channels, qint64(file.size()), TargetMs,
                median < TargetMs ? "met" : "MISSED");
    // Exits with 1 when the median misses the target, so a script can fail on it.
    return median < TargetMs ? 0 : 1;
}
