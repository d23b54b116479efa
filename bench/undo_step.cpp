// Times what every user action costs the undo stack on a full table: taking
// the snapshot, finding what changed, and putting a step back and forth when
// it changed all 199 channels (an import, New, a read).
#include "model/ConfigStep.h"
#include "model/FrequencyNormaliser.h"
#include "model/RadioConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 200;

void fillTable(RadioConfig &config, qint64 base)
{
    for (int n = 1; n <= ChannelCount; ++n) {
        config.setField(n, RxFreq, FrequencyNormaliser::frequencyText(base + qint64(n) * 1250));
        config.applyNewChannelDefaults(n);
        config.setField(n, Alias, QStringLiteral("CH%1").arg(n));
    }
}

double medianMs(const std::function<void()> &work)
{
    std::vector<qint64> times;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2] / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    RadioConfig config;
    config.setValueTexts(ValueTexts::simplifiedChinese());
    fillTable(config, 43000000);
    const ConfigSnapshot before = config.snapshot();

    // One keystroke: the snapshot after it and the comparison with the one before.
    int alias = 0;
    const double keystroke = medianMs([&] {
        config.setField(1, Alias, QString::number(++alias % 1000));
        const ConfigStep step(before, config.snapshot());
        if (step.isEmpty())
            std::printf("no change seen\n");
    });

    fillTable(config, 44000000);
    const ConfigStep everything(before, config.snapshot());
    const double undoRedo = medianMs([&] {
        everything.undo(config);
        everything.redo(config);
    });
    std::printf("%-52s median %8.3f ms\n", "undo: record one keystroke on a full table", keystroke);
    std::printf("%-52s median %8.3f ms\n", "undo: undo and redo a step of 199 channels", undoRedo);
    return 0;
}
