/*
 * Builds one table that describes every settings field: its kind, id, file key, channel-file line,
 * caption, start-up and New values, and kind-specific data such as list entries, number bounds or
 * text length. The table is built once on the first call to settingsFields() and never changes
 * afterwards. index() is built lazily from that table and maps each kind's id to its row by
 * pointer. The spec lookups at the end go through that index, so every row's address must stay
 * fixed for the program's life.
 */
#include "SettingsFields.h"

#include "PackText.h"

#include <QtGlobal>
#include <array>

namespace {

using namespace PackText;

// Fills the members every kind shares; each kind-specific builder below starts from this row and
// adds its own members.
SettingsField row(FieldKind kind, int id, const char *key, int line, Caption caption)
{
    SettingsField f;
    f.kind = kind;
    f.id = id;
    f.key = QString::fromUtf8(key);
    f.fileLine = line;
    f.caption = std::move(caption);
    return f;
}

// startUp and newValue are list positions into entries, the texts shown before a language pack is
// loaded. languageEntries, when given, describe the same positions in terms of a language's words.
SettingsField list(ListId id, const char *key, int line, Caption caption, QStringList entries, int startUp,
                   int newValue, std::vector<LanguageEntry> languageEntries = {})
{
    SettingsField f = row(FieldKind::List, int(id), key, line, std::move(caption));
    f.entries = std::move(entries);
    f.languageEntries = std::move(languageEntries);
    f.startUp = startUp;
    f.newValue = newValue;
    return f;
}

// The band lists start empty and New leaves them alone.
SettingsField band(ListId id, const char *key, int line, Caption caption)
{
    // A start-up position of -1 selects nothing, so the list's shown text is empty until a range
    // is selected or appended.
    SettingsField f = row(FieldKind::Band, int(id), key, line, std::move(caption));
    f.startUp = -1;
    f.newValue = KeepOnNew;
    return f;
}

SettingsField onOff(SwitchId id, const char *key, int line, Caption caption, bool startUp, bool newValue)
{
    // The bools are stored in the int value members, true as 1 and false as 0.
    SettingsField f = row(FieldKind::Switch, int(id), key, line, std::move(caption));
    f.startUp = startUp;
    f.newValue = newValue;
    return f;
}

// Bounds and increment are in the units shown on the control. For example, DigitTime runs 50 to
// 200 in steps of 10 ms; the settings block divides it by 10, so a start-up value of 100 is
// written as byte 10.
SettingsField number(NumberId id, const char *key, int line, Caption caption, int minimum, int maximum, int increment,
                     int startUp, int newValue)
{
    SettingsField f = row(FieldKind::Number, int(id), key, line, std::move(caption));
    f.minimum = minimum;
    f.maximum = maximum;
    f.increment = increment;
    f.startUp = startUp;
    f.newValue = newValue;
    return f;
}

// The start-up text and the New text are kept apart because a field may hold different values in
// each case.
SettingsField text(TextId id, const char *key, int line, Caption caption, int maxLength, const char *startUp,
                   const char *newText)
{
    SettingsField f = row(FieldKind::Text, int(id), key, line, std::move(caption));
    f.maxLength = maxLength;
    f.startUpText = QString::fromUtf8(startUp);
    f.newText = QString::fromUtf8(newText);
    return f;
}

// Each entry carries only its literal text and no language word, so it reads the same in every
// language.
std::vector<LanguageEntry> fixedEntries(const QStringList &texts)
{
    std::vector<LanguageEntry> entries;
    // The braces build a LanguageEntry from the text alone, leaving its word member at its
    // default.
    for (const QString &t : texts)
        entries.push_back({t});
    return entries;
}

// The off word, then the fixed entries that follow it.
std::vector<LanguageEntry> afterOffWord(const QStringList &texts)
{
    // The first entry has empty text and the OffText word. For APO this gives the off word
    // followed by " 1H" to "15H": 16 entries, matching the 16 start-up entries.
    std::vector<LanguageEntry> entries{{{}, OffText}};
    for (LanguageEntry &e : fixedEntries(texts))
        entries.push_back(std::move(e));
    return entries;
}

// The off word, then "1" to "7" each followed by the minute unit.
std::vector<LanguageEntry> totLanguage()
{
    // The result has eight entries: the off word, then 1 to 7 each paired with MinuteUnit. They
    // line up position by position with the eight start-up TOT texts.
    std::vector<LanguageEntry> entries{{{}, OffText}};
    for (int minutes = 1; minutes <= 7; ++minutes)
        entries.push_back({QString::number(minutes), MinuteUnit});
    return entries;
}

// Each startUp and newValue must be a valid position in that row's entries. For example, step
// starts at 4, which is "25kHz". Squelch starts at 2 ("2") but New sets 1. KeepOnNew leaves the
// current value as it is on New.
std::vector<SettingsField> buildTable()
{
    const QStringList hours{" 1H", " 2H", " 3H", " 4H", " 5H", " 6H", " 7H", " 8H",
                            " 9H", "10H", "11H", "12H", "13H", "14H", "15H"};
    const QStringList digits0to9{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const QStringList digits1to8{"1", "2", "3", "4", "5", "6", "7", "8"};
    // Before a language pack is loaded the side-key lists hold these seven words.
    const QStringList sideKeyStartUp{"FM", "LED", "DTFM", "监听", "呼叫键", "现场报警", "发送1750Hz信号"};
    const std::vector<LanguageEntry> sideKeyLanguage{
        {"FM"}, {"LED"}, {"DTMF"}, {"SCAN"}, {{}, SideKeyMonitor}, {{}, SideKeyCall}, {{}, SideKeyAlarm}, {{}, SideKey1750Hz},
    };

    // The rows are listed in the order settingsFields() returns them.
    return {
        // Options page "功能选项"
        list(ListId::APO, "APO", 8, {"APO功能", Apo}, QStringList{"禁用"} + hours, 0, 0, afterOffWord(hours)),
        list(ListId::scankind, "scankind", 9, {"扫描模式", ScanKind}, {"CO", "TO"}, 1, 1),
        list(ListId::step, "step", 10, {"频率步进", Step}, {"5kHz", "6.25kHZ", "10kHz", "12.5kHz", "25kHz"}, 4, 4),
        list(ListId::VFOMR, "VFO/MR", 11, {"VFO/ MR"}, {"MR", "VFO"}, 1, 1),
        list(ListId::MRfreqMRCH, "MR freq./MR CH", 12, {"MR freq./ MR CH"}, {"MR CH", "MR freq."}, 1, 1),
        list(ListId::Squelch, "Squelch", 13, {"静噪等级(SQL)", Squelch}, digits0to9, 2, 1),
        list(ListId::TOT, "TOT", 14, {"超时禁发", Tot},
             {"OFF", "1分钟", "2分钟", "3分钟", "4分钟", "5分钟", "6分钟", "7分钟"}, 3, 3, totLanguage()),
        list(ListId::Monitor, "Monitor", 15, {"静噪模式", Monitor}, {"CTC/DCS", "DTMF", "CTC/DCS与DTMF", "CTC/DCS或DTMF"},
             2, 2, {{"CTC/DCS"}, {"DTMF"}, {{}, MonitorCtcAndDtmf}, {{}, MonitorCtcOrDtmf}}),
        onOff(SwitchId::ExpFreq, "Exp Freq.", 16, {"按键扩频", ExpFreq}, false, false),
        // Position 0 is band 2, position 1 band 1.
        list(ListId::Band, "Band", 17, {"频段", Band}, {"频段2", "频段1"}, 1, 1, {{{}, Band2}, {{}, Band1}}),
        onOff(SwitchId::Beep, "Beep", 18, {"提示音", Beep}, true, true),
        onOff(SwitchId::KeyLock, "Key Lock", 19, {"键盘锁定", KeyLock}, false, false),
        onOff(SwitchId::Save, "Save", 20, {"省电模式", PowerSave}, true, true),
        onOff(SwitchId::EMG, "EMG", 21, {"报警功能", Alarm}, true, true),
        onOff(SwitchId::FMEnable, "FM Enable", 22, {"FM开关", FmEnable}, true, true),
        onOff(SwitchId::ALIASEnable, "ALIAS Enable", 23, {"别名开关", AliasEnable}, true, true),
        onOff(SwitchId::OPMSGEnable, "OPMSG Enable", 24, {"显示开机语", OpMsgEnable}, false, false),
        text(TextId::OpenMsgNam, "OPEN MSG NAM", 25, {"开机显示语", OpenMsg}, 6, "", ""),
        list(ListId::VoxSQL, "VoxSQL", 26, {"VOX 灵敏度", VoxSql}, digits1to8, 2, 2),
        list(ListId::VoxDelay, "VoxDelay", 27, {"VOX 迟时", VoxDelay}, {"1s", "2s", "3s", "4s"}, 2, 2),
        onOff(SwitchId::VoxRX, "VoxRX", 28, {"接收禁止VOX", VoxRx}, true, true),
        onOff(SwitchId::mimaEnabl, "mima enabl", 66, {"修改密码", PasswordEnable}, false, false),
        // The password itself is never stored in the channel file.
        text(TextId::Password, "Password", 0, {}, 6, "480317", "480317"),

        // DTMF pages
        number(NumberId::DigitTime, "Digit Time", 30, {"DTMF持续时间[毫秒]", DigitTime}, 50, 200, 10, 100, 100),
        number(NumberId::DigitSpace, "Digit Space", 31, {"DTMF间隔时间[毫秒]", DigitSpace}, 50, 200, 10, 100, 100),
        number(NumberId::FirstDigit, "First Digit", 32, {"首码延迟时间[毫秒]", FirstDigit}, 0, 500, 50, 0, 0),
        number(NumberId::Pretime, "Pretime", 33, {"预载波时间[毫秒]", Pretime}, 100, 1000, 100, 400, 400),
        number(NumberId::StarHashDelay, "*&#Delay", 34, {"*和#音[毫秒]", StarHashDelay}, 0, 400, 50, 0, 0),
        onOff(SwitchId::ACKDecode, "ACK Decode", 35, {"回复解码", AckDecode}, true, true),
        onOff(SwitchId::DTMFSide, "DTMF Side", 36, {"侧音", DtmfSide}, true, true),
        onOff(SwitchId::DisplayPTTID, "Display PTT ID", 37, {"显示PTT ID", DisplayPttId}, true, true),
        list(ListId::PttId, "PTT ID", 38, {"PTT ID类型", PttIdType}, {"发射开始", "发射结束", "两者"}, 0, 0,
             {{{}, PttIdBeginOfTx}, {{}, PttIdEndOfTx}, {{}, PttIdBoth}}),
        text(TextId::BOT, "BOT", 39, {"发射开始", PttIdBeginOfTx}, 15, "12345", "12345"),
        text(TextId::EOT, "EOT", 40, {"发射结束", PttIdEndOfTx}, 15, "12345", "12345"),
        // The call list's rows 1 to 10.
        text(TextId::Call0, "Call0", 41, {}, 15, "1000", "1000"),
        text(TextId::Call1, "Call1", 42, {}, 15, "", ""),
        text(TextId::Call2, "Call2", 43, {}, 15, "", ""),
        text(TextId::Call3, "Call3", 44, {}, 15, "", ""),
        text(TextId::Call4, "Call4", 45, {}, 15, "", ""),
        text(TextId::Call5, "Call5", 46, {}, 15, "", ""),
        text(TextId::Call6, "Call6", 47, {}, 15, "", ""),
        text(TextId::Call7, "Call7", 48, {}, 15, "", ""),
        text(TextId::Call8, "Call8", 49, {}, 15, "", ""),
        text(TextId::Call9, "Call9", 50, {}, 15, "", ""),
        list(ListId::Group, "Group", 51, {"组ID", GroupId}, {"A", "B", "C", "D", "*", "#"}, 0, 0),
        text(TextId::Private, "Private", 52, {"本机ID", OwnId}, 15, "1000", "1000"),
        number(NumberId::AutoReset, "Auto Reset", 53, {"自动复位时间(秒)", AutoReset}, 3, 120, 1, 10, 10),
        onOff(SwitchId::AutoACK, "Auto ACK", 54, {"自动回复", AutoAck}, true, true),
        onOff(SwitchId::DTMFBeep, "DTMF Beep", 55, {"提示音", DtmfBeep}, true, true),
        onOff(SwitchId::Strip, "Strip", 56, {"带CTC/DCS解码", Strip}, true, true),
        onOff(SwitchId::EnStun, "EnStun", 57, {"解码激活开关", EnStun}, true, true),
        onOff(SwitchId::Stun, "Stun", 58, {"遥控激活", Stun}, true, true),
        text(TextId::StunCode, "Stun Code", 59, {"遥控码", StunCode}, 8, "", ""),
        list(ListId::StunType, "Stun Type", 60, {"遥控类型", StunType}, {"遥毙", "遥晕"}, 1, 1,
             {{{}, StunKill}, {{}, StunStun}}),

        // Side keys P1 to P5; only P1 and P2 have a control.
        list(ListId::KeyAssignment4, "Key Assignment4", 64, {"P1"}, sideKeyStartUp, 2, 2, sideKeyLanguage),
        list(ListId::KeyAssignment5, "Key Assignment5", 65, {"P2"}, sideKeyStartUp, 4, 4, sideKeyLanguage),
        list(ListId::KeyAssignment2, "Key Assignment2", 62, {"P3"}, sideKeyStartUp, 0, KeepOnNew, sideKeyLanguage),
        list(ListId::KeyAssignment3, "Key Assignment3", 63, {"P4"}, sideKeyStartUp, 5, KeepOnNew, sideKeyLanguage),
        list(ListId::KeyAssignment1, "Key Assignment1", 61, {"P5"}, sideKeyStartUp, 2, KeepOnNew, sideKeyLanguage),

        // Band page "其它功能"
        band(ListId::BAND_Rx, "BAND_Rx", 4, {"接收频率范围", RxRange}),
        band(ListId::BAND_Tx, "BAND_Tx", 5, {"发射频率范围", TxRange}),
        band(ListId::BAND_Rx1, "BAND_Rx1", 6, {"接收频率范围", RxRange}),
        band(ListId::BAND_Tx1, "BAND_Tx1", 7, {"发射频率范围", TxRange}),
    };
}

// Each field's row, by kind and id.
struct Index {
    // Each slot holds the row for that id. A slot stays null if no row of that kind uses the id.
    std::array<const SettingsField *, countOf<ListId>()> lists{};
    std::array<const SettingsField *, countOf<SwitchId>()> switches{};
    std::array<const SettingsField *, countOf<NumberId>()> numbers{};
    std::array<const SettingsField *, countOf<TextId>()> texts{};
};

template <size_t N> void place(std::array<const SettingsField *, N> &rows, const SettingsField &field)
{
    // In debug builds this stops on an id outside the array or on a second row with the same id.
    Q_ASSERT(field.id >= 0 && size_t(field.id) < N && !rows[size_t(field.id)]);
    rows[size_t(field.id)] = &field;
}

const Index &index()
{
    // A function-local static is initialised once, on first use, even with concurrent callers. The
    // pointers it stores refer into the static vector, which is never modified, so they stay
    // valid.
    static const Index byId = [] {
        Index i;
        for (const SettingsField &f : settingsFields()) {
            switch (f.kind) {
            // Band rows use ListId values, so they share the list index with ordinary lists.
            case FieldKind::List:
            case FieldKind::Band:
                place(i.lists, f);
                break;
            case FieldKind::Switch:
                place(i.switches, f);
                break;
            case FieldKind::Number:
                place(i.numbers, f);
                break;
            case FieldKind::Text:
                place(i.texts, f);
                break;
            }
        }
        return i;
    }();
    return byId;
}

} // namespace

const std::vector<SettingsField> &settingsFields()
{
    // Built on the first call and kept until the program ends. Every reference handed out,
    // including the index's pointers, refers into this vector.
    static const std::vector<SettingsField> table = buildTable();
    return table;
}

// Each lookup dereferences the index slot directly, so the caller must pass an id that has a row
// in the table.
const SettingsField &listSpec(ListId id) { return *index().lists[size_t(id)]; }
const SettingsField &switchSpec(SwitchId id) { return *index().switches[size_t(id)]; }
const SettingsField &numberSpec(NumberId id) { return *index().numbers[size_t(id)]; }
const SettingsField &textSpec(TextId id) { return *index().texts[size_t(id)]; }
