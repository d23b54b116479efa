#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Every settings field of the configuration, named by its channel-file key.
// The one table in SettingsFields.cpp describes each field; RadioConfig
// holds the live values.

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

enum class FieldKind {
    List,   // the selected position of a list of entries
    Band,   // a band range list, whose entries come from the settings file
    Switch, // a check box
    Number, // a spin box
    Text,   // an edit or a call-list cell
};

// The caption of the control that edits a field, as the window is built, and
// the language-pack text that replaces it (0: none, the caption stays).
struct Caption {
    QString builtIn;
    int packText = 0;
};

// One entry of a list that a language pack rebuilds: a fixed text followed
// by a pack text, either of which may be absent.
struct LanguageEntry {
    QString fixed;
    int packText = 0; // 0: none, no pack holds text 0
};

// Everything the program knows of one settings field.
struct SettingsField {
    FieldKind kind = FieldKind::List;
    int id = 0;       // ListId, SwitchId, NumberId or TextId, by kind
    QString key;      // the channel-file key, without its trailing space
    int fileLine = 0; // its line in the channel file; 0: not stored there
    Caption caption;
    QStringList entries;                        // lists: start-up entries, positions from 0
    std::vector<LanguageEntry> languageEntries; // lists: the entries a pack gives; none: never rebuilt
    int minimum = 0;                            // numbers: bounds and increment
    int maximum = 0;
    int increment = 0;
    int maxLength = 0; // texts
    // List position (-1: nothing selected), switch state (1 on) or spin
    // value at start-up and after New; KeepOnNew where New leaves it.
    int startUp = 0;
    int newValue = 0;
    QString startUpText; // texts
    QString newText;
};

// Every settings field, in the order New sets them so that each rule sees the
// values set before it: the options, the DTMF settings, the side keys P1 to
// P5, the band ranges.
const std::vector<SettingsField> &settingsFields();

const SettingsField &listSpec(ListId id); // lists and band lists
const SettingsField &switchSpec(SwitchId id);
const SettingsField &numberSpec(NumberId id);
const SettingsField &textSpec(TextId id);

inline TextId callId(int i) { return TextId(int(TextId::Call0) + i); }

template <typename Id> constexpr int countOf() { return int(Id::Count); }
