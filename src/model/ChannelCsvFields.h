#pragma once

#include "model/DecimalText.h"

#include "ValueTexts.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

// The channel list layout that hobby radio programmers exchange: one row per
// channel under a header of these names. Published files hold any subset of
// the columns in any order.
enum class CsvColumn {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    rToneFreq,
    cToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    URCALL,
    RPT1CALL,
    RPT2CALL,
    DVCODE,
};

inline constexpr std::array<const char *, 21> CsvColumnNames = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE",
};
constexpr int CsvColumnCount = int(CsvColumnNames.size());

// The heading row of a channel list: every column, in order.
QStringList csvHeader();

// The column a side of the channel takes its squelch tone from.
enum class ToneSource { Off, RToneFreq, CToneFreq, DtcsCode, RxDtcsCode };

// One way a row names its tones: the Tone column, and for "Cross" the
// CrossMode column; the left side of a cross mode is transmit. Import looks a
// row's mode up here; export writes the first mode that gives the channel's
// tones back.
struct CsvToneMode {
    const char *tone;
    const char *crossMode; // empty unless tone is "Cross"
    ToneSource tx;
    ToneSource rx;
};

inline constexpr CsvToneMode CsvToneModes[] = {
    {"", "", ToneSource::Off, ToneSource::Off},
    {"Tone", "", ToneSource::RToneFreq, ToneSource::Off},
    {"TSQL", "", ToneSource::CToneFreq, ToneSource::CToneFreq},
    {"DTCS", "", ToneSource::DtcsCode, ToneSource::DtcsCode},
    {"Cross", "Tone->Tone", ToneSource::RToneFreq, ToneSource::CToneFreq},
    {"Cross", "Tone->DTCS", ToneSource::RToneFreq, ToneSource::RxDtcsCode},
    {"Cross", "DTCS->Tone", ToneSource::DtcsCode, ToneSource::CToneFreq},
    {"Cross", "DTCS->", ToneSource::DtcsCode, ToneSource::Off},
    {"Cross", "->Tone", ToneSource::Off, ToneSource::CToneFreq},
    {"Cross", "->DTCS", ToneSource::Off, ToneSource::RxDtcsCode},
    {"Cross", "DTCS->DTCS", ToneSource::DtcsCode, ToneSource::RxDtcsCode},
};

// DtcsPolarity holds the transmit then the receive polarity: N normal, R reversed.
inline constexpr QChar CsvNormalPolarity = QLatin1Char('N');
inline constexpr QChar CsvReversedPolarity = QLatin1Char('R');

// A decimal number such as "438.500000" scaled by 10^decimals; exact is false
// when non-zero digits beyond those decimals were dropped. Nothing for a text
// that is not digits with at most one ".".
using CsvDecimal = DecimalNumber;
std::optional<CsvDecimal> parseCsvDecimal(QStringView text, int decimals);

constexpr int HzDecimals = 6; // frequencies are written in MHz with six decimals

// "438.500000" for 438.5 MHz.
QString csvFrequencyText(qint64 hz);

// A tone of the radio's tone list as the CSV columns write it.
struct CsvTone {
    enum Kind { Off, Ctcss, Dcs } kind = Off;
    QString value; // "88.5" or the DCS digits "023"
    QChar polarity = CsvNormalPolarity; // DCS only
};

// The kind of tone a source gives, and the column it is read from (Off reads none).
CsvTone::Kind toneSourceKind(ToneSource source);
std::optional<CsvColumn> toneSourceColumn(ToneSource source);

// The tone at a position of the tone list; nothing outside the list.
std::optional<CsvTone> csvToneAt(int position);
// The position in the tone list of a CTCSS tone ("88.5", "88.50", "88") or a
// DCS code ("023", "23") with its polarity; nothing when the list has none.
std::optional<int> csvTonePosition(CsvTone::Kind kind, const QString &value, QChar polarity);

// Mode words; export writes the first one of a bandwidth.
struct CsvModeWord {
    const char *mode;
    QString ValueTexts::*word;
};

inline constexpr CsvModeWord CsvModeWords[] = {
    {"FM", &ValueTexts::WideText},
    {"NFM", &ValueTexts::NarrowText},
};

// Power words; any other power is a figure in watts ("5.0W"), high when it is
// the highest figure of the file. Export writes the first word of a level.
struct CsvPowerWord {
    const char *power;
    bool high;
};

inline constexpr CsvPowerWord CsvPowerWords[] = {
    {"High", true},
    {"Low", false},
    {"Mid", false},
    {"Medium", false},
};

// The Skip column's mark for a channel left out of the scan.
inline constexpr char CsvSkipMark[] = "S";

// How the Duplex column gives the transmit frequency.
enum class TxFrom { Rx, RxPlusOffset, RxMinusOffset, Offset, Nothing };

struct CsvDuplex {
    const char *duplex;
    TxFrom tx;
};

inline constexpr CsvDuplex CsvDuplexes[] = {
    {"", TxFrom::Rx},          {"+", TxFrom::RxPlusOffset}, {"-", TxFrom::RxMinusOffset},
    {"split", TxFrom::Offset}, {"off", TxFrom::Nothing}, // a receive-only channel
};
