#pragma once

// What the benchmarks write: the virtual radio's factory configuration,
// encoded as the window and kestra-cli encode a write.

#include "link/VirtualRadio.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"
#include "model/WriteEncoder.h"

#include <cstdio>
#include <optional>

inline std::optional<WritePlan> factoryWritePlan()
{
    RadioConfig config;
    config.setValueTexts(ValueTexts::simplifiedChinese());
    if (!applyImage(VirtualRadio::factoryImage(), config)) {
        std::fprintf(stderr, "the factory image does not decode\n");
        return std::nullopt;
    }
    const CodecResult<WritePlan> plan = encodeWriteBlocks(config, applyFirstBandChannel(config));
    if (!plan) {
        std::fprintf(stderr, "%s\n", qPrintable(plan.error.text()));
        return std::nullopt;
    }
    return plan.value;
}
