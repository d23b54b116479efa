#pragma once

#include "ChannelRecord.h"
#include "PackText.h"

#include <array>

// The columns of the channel table: the fixed label, the ten visible fields
// of a channel in their order, and the ">>" that opens the single-channel page.
enum ChannelColumn : int {
    LabelColumn,
    RxFreqColumn,
    RxToneColumn,
    TxFreqColumn,
    TxToneColumn,
    PowerColumn,
    BandwidthColumn,
    ScanAddColumn,
    DtmfOnColumn,
    PttIdOnColumn,
    AliasColumn,
    MoreColumn,
    ChannelColumnCount
};

// The column of a visible field, and back.
constexpr ChannelColumn columnOf(ChannelField f) { return ChannelColumn(int(f) + 1); }
constexpr ChannelField fieldOfColumn(ChannelColumn column) { return ChannelField(int(column) - 1); }
constexpr bool isFieldColumn(ChannelColumn column) { return column >= RxFreqColumn && column <= AliasColumn; }
constexpr bool isFrequencyColumn(ChannelColumn column) { return column == RxFreqColumn || column == TxFreqColumn; }
constexpr bool isToneColumn(ChannelColumn column) { return column == RxToneColumn || column == TxToneColumn; }

// A column's heading as the window starts, and the pack text that replaces
// it (0: the heading stays).
struct ColumnHeading {
    const char *builtIn; // UTF-8
    int packText;
};

inline constexpr std::array<ColumnHeading, ChannelColumnCount> channelColumnHeadings{{
    {"信道", PackText::ChannelHeading},
    {"接收频率", PackText::RxFreqHeading},
    {"QT/DQT解码", PackText::RxToneHeading},
    {"发射频率", PackText::TxFreqHeading},
    {"QT/DQT编码", PackText::TxToneHeading},
    {"发射功率", PackText::PowerHeading},
    {"宽/窄带", PackText::BandwidthHeading},
    {"扫描添加", PackText::ScanAddHeading},
    {"DTMF", 0},
    {"PTT ID", 0},
    {"信道别名", PackText::AliasHeading},
    {"更多...", PackText::MoreHeading},
}};
