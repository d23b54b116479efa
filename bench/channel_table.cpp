// Times the channel table's heavy edits: auto-add across every channel and a
// full refresh of the table model, as the grid repaints it after a file load.
#include "model/ChannelEditor.h"
#include "model/ChannelTableModel.h"
#include "model/RadioConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each benchmark runs this many rounds; with 50 samples the median is sorted element 25, the upper
// of the two middle values.
constexpr int Rounds = 50;

// setUp runs before the timer starts, so only work is timed. The nanosecond times are sorted, then
// printed in milliseconds as median, minimum and maximum.
void report(const char *what, const std::function<void()> &setUp, const std::function<void()> &work)
{
    std::vector<qint64> times;
    for (int i = 0; i < Rounds; ++i) {
        setUp();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-52s median %8.3f ms   min %8.3f ms   max %8.3f ms\n", what, times[times.size() / 2] / 1e6,
                times.front() / 1e6, times.back() / 1e6);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    RadioConfig config;
    config.setValueTexts(ValueTexts::simplifiedChinese());
    // Selects the 400-470MHz entry on both receive band lists, appending it if it is missing,
    // before the editor and the model are built on the configuration.
    config.selectOrAppend(ListId::BAND_Rx, QStringLiteral("400-470MHz"));
    config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("400-470MHz"));
    ChannelEditor editor(config);
    ChannelTableModel model(config);
    int cellsChanged = 0;
    // One counter spans all three benchmarks, so the total printed at the end sums the auto-add
    // and file-load rounds; the refresh benchmark only reads.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++cellsChanged; });

    // Run before each auto-add and file-load round, so every round starts from a cleared table and
    // a reset editor instead of building on the last round's channels.
    auto emptyTable = [&] {
        config.clearChannels();
        editor.reset();
    };
    // The press plus ChannelCount - 1 ticks gives the 1 + 198 = 199 steps named in the label.
    report("auto-add: press + 198 timer ticks (199 channels)", emptyTable, [&] {
        editor.autoAddPress();
        for (int n = 1; n < ChannelCount; ++n)
            editor.autoAddTick();
        editor.autoAddRelease();
    });
    // Channels are numbered from 1, so channel ChannelCount is the last one, and its receive
    // frequency shows how far auto-add went.
    std::printf("  channel 199 holds %s\n", qPrintable(config.field(ChannelCount, RxFreq)));

    // No setup: the table left by the last auto-add round is read as it stands.
    report("full refresh: read all 199 x 12 cells", [] {}, [&] {
        qsizetype characters = 0;
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                characters += model.data(model.index(row, column)).toString().size();
        // The reads feed a total that is then tested, so their result is used.
        if (characters == 0)
            std::puts("empty table");
    });

    // Copies the channels that auto-add left behind. Each file-load round writes them back into a
    // freshly emptied table; index n - 1 maps channels 1..199 onto 0..198.
    std::vector<ChannelRecord> loaded(ChannelCount);
    for (int n = 1; n <= ChannelCount; ++n)
        loaded[size_t(n - 1)] = config.channel(n);
    report("file load: replace all 199 channels + read all cells", emptyTable, [&] {
        for (int n = 1; n <= ChannelCount; ++n)
            config.setChannel(n, loaded[size_t(n - 1)]);
        // Every cell is read and its value discarded, standing in for the grid's repaint.
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                model.data(model.index(row, column));
    });
    std::printf("  dataChanged signals: %d\n", cellsChanged);
    return 0;
}
