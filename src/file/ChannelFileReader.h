#pragma once

#include "file/ChannelFile.h"
#include "file/ChannelFileLayout.h"

#include <QVector>
#include <array>
#include <optional>

// A channel file taken apart and checked, ready to be applied in one go.
struct ChannelFileContent {
    // By settings line (index = line - 1): band and text values, cut as read.
    std::array<QString, SettingsLineCount> texts;
    // By settings line: list positions, switch states (1 on, 0 off) and spin values.
    std::array<int, SettingsLineCount> numbers{};
    // One entry per channel line, in file order; none where the line's
    // receive frequency is empty, which leaves that channel as it is.
    QVector<std::optional<ChannelRecord>> channels;
};

// Takes the file's bytes apart without touching any configuration; list
// positions are checked against config's lists.
[[nodiscard]] Error parseChannelFile(const QByteArray &bytes, const QString &fileName, const RadioConfig &config,
                                     ChannelFileContent *content);

// Sets content into config in file order: band lists, then the settings, then
// the channels (every channel's visible fields emptied first).
void applyChannelFile(const ChannelFileContent &content, RadioConfig &config);
