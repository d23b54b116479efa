#pragma once

#include <QString>
#include <array>

constexpr int ChannelCount = 199;
constexpr int ChannelFieldCount = 17;

// The seventeen text fields of a memory channel, in channel-file order.
// The first ten are the visible columns of the channel table (ChannelColumn).
enum ChannelField {
    RxFreq,
    RxTone,
    TxFreq,
    TxTone,
    Power,
    Bandwidth,
    ScanAdd,
    DtmfOn,
    PttIdOn,
    Alias,
    TailElim,
    Vox,
    BusyLock,
    RxCode,
    TxCode,
    VoiceMode,
    ShowAlias,
};

constexpr int VisibleFieldCount = 10;

struct ChannelRecord {
    std::array<QString, ChannelFieldCount> fields;

    const QString &operator[](ChannelField f) const { return fields[f]; }
    QString &operator[](ChannelField f) { return fields[f]; }

    // A channel is empty exactly when its receive frequency is empty.
    bool isEmpty() const { return fields[RxFreq].isEmpty(); }
    // Complete once the commit step has given it its tone and the other defaults.
    bool isComplete() const { return !fields[RxFreq].isEmpty() && !fields[RxTone].isEmpty(); }

    bool operator==(const ChannelRecord &o) const { return fields == o.fields; }
    bool operator!=(const ChannelRecord &o) const { return fields != o.fields; }
};

// "001" .. "199"
inline QString channelLabel(int n) { return QString::number(n).rightJustified(3, QLatin1Char('0')); }
