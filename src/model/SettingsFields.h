#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Every settings field of the configuration, named by its channel-file key.
// The tables in SettingsFields.cpp give each field's entries, bounds,
// start-up value and New value; RadioConfig holds the live values.

enum class SettingsGroup { OptionSettings, DtmfSettings, SideKeySettings, BandLimits };

enum class ListId {
    APO,
    scankind,
    step,
    VFOMR,       // "VFO/MR"
    MRfreqMRCH,  // "MR freq./MR CH"
    Squelch,
    TOT,
    Monitor,
    Band,
    VoxSQL,
    VoxDelay,
    PttId,       // "PTT ID"
    Group,
    StunType,    // "Stun Type"
    KeyAssignment1,
    KeyAssignment2,
    KeyAssignment3,
    KeyAssignment4,
    KeyAssignment5,
    BAND_Rx,
    BAND_Tx,
    BAND_Rx1,
    BAND_Tx1,
    Count
};

enum class SwitchId {
    ExpFreq,      // "Exp Freq."
    Beep,
    KeyLock,      // "Key Lock"
    Save,
    EMG,
    FMEnable,     // "FM Enable"
    ALIASEnable,  // "ALIAS Enable"
    OPMSGEnable,  // "OPMSG Enable"
    VoxRX,
    mimaEnabl,    // "mima enabl"
    ACKDecode,    // "ACK Decode"
    DTMFSide,     // "DTMF Side"
    DisplayPTTID, // "Display PTT ID"
    AutoACK,      // "Auto ACK"
    DTMFBeep,     // "DTMF Beep"
    Strip,
    EnStun,
    Stun,
    Count
};

enum class NumberId {
    DigitTime,     // "Digit Time"
    DigitSpace,    // "Digit Space"
    FirstDigit,    // "First Digit"
    Pretime,
    StarHashDelay, // "*&#Delay"
    AutoReset,     // "Auto Reset"
    Count
};

enum class TextId {
    OpenMsgNam, // "OPEN MSG NAM"
    Password,
    BOT,
    EOT,
    Call0,
    Call1,
    Call2,
    Call3,
    Call4,
    Call5,
    Call6,
    Call7,
    Call8,
    Call9,
    Private,
    StunCode,   // "Stun Code"
    Count
};

// A value that New leaves alone.
constexpr int KeepOnNew = -100;

struct ListSpec {
    ListId id;
    SettingsGroup group;
    QString key;            // channel-file key without its trailing space
    QStringList entries;    // start-up entries, positions from 0
    int startUp;            // start-up position (-1: nothing selected)
    int newValue;           // New position, or KeepOnNew
};

struct SwitchSpec {
    SwitchId id;
    SettingsGroup group;
    QString key;
    bool startUp;
    bool newValue;
};

struct NumberSpec {
    NumberId id;
    QString key;
    int minimum;
    int maximum;
    int increment;
    int startUp;
    int newValue;
};

struct TextSpec {
    TextId id;
    SettingsGroup group;
    QString key;
    int maxLength;
    QString startUp;
    QString newValue;
};

const ListSpec &listSpec(ListId id);
const SwitchSpec &switchSpec(SwitchId id);
const NumberSpec &numberSpec(NumberId id);
const TextSpec &textSpec(TextId id);

inline TextId callId(int i) { return TextId(int(TextId::Call0) + i); }

template <typename Id> constexpr int countOf() { return int(Id::Count); }
