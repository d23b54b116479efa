#include "SettingsFields.h"

#include <array>

namespace {

using G = SettingsGroup;

QStringList apoEntries()
{
    QStringList e{QStringLiteral("禁用")};
    for (int h = 1; h <= 15; ++h)
        e << QStringLiteral("%1H").arg(h, 2);
    return e;
}

QStringList digits(int from, int to)
{
    QStringList e;
    for (int i = from; i <= to; ++i)
        e << QString::number(i);
    return e;
}

QStringList totEntries()
{
    QStringList e{QStringLiteral("OFF")};
    for (int m = 1; m <= 7; ++m)
        e << QString::number(m) + QStringLiteral("分钟");
    return e;
}

// Before a language pack is loaded the side-key lists hold these seven words.
const QStringList sideKeyEntries{QStringLiteral("FM"), QStringLiteral("LED"), QStringLiteral("DTFM"),
                                 QStringLiteral("监听"), QStringLiteral("呼叫键"),
                                 QStringLiteral("现场报警"), QStringLiteral("发送1750Hz信号")};

const std::array<ListSpec, countOf<ListId>()> lists{{
    {ListId::APO, G::OptionSettings, QStringLiteral("APO"), apoEntries(), 0, 0},
    {ListId::scankind, G::OptionSettings, QStringLiteral("scankind"), {QStringLiteral("CO"), QStringLiteral("TO")}, 1, 1},
    {ListId::step, G::OptionSettings, QStringLiteral("step"),
     {QStringLiteral("5kHz"), QStringLiteral("6.25kHZ"), QStringLiteral("10kHz"), QStringLiteral("12.5kHz"), QStringLiteral("25kHz")}, 4, 4},
    {ListId::VFOMR, G::OptionSettings, QStringLiteral("VFO/MR"), {QStringLiteral("MR"), QStringLiteral("VFO")}, 1, 1},
    {ListId::MRfreqMRCH, G::OptionSettings, QStringLiteral("MR freq./MR CH"), {QStringLiteral("MR CH"), QStringLiteral("MR freq.")}, 1, 1},
    {ListId::Squelch, G::OptionSettings, QStringLiteral("Squelch"), digits(0, 9), 2, 1},
    {ListId::TOT, G::OptionSettings, QStringLiteral("TOT"), totEntries(), 3, 3},
    {ListId::Monitor, G::OptionSettings, QStringLiteral("Monitor"),
     {QStringLiteral("CTC/DCS"), QStringLiteral("DTMF"), QStringLiteral("CTC/DCS与DTMF"), QStringLiteral("CTC/DCS或DTMF")}, 2, 2},
    {ListId::Band, G::OptionSettings, QStringLiteral("Band"), {QStringLiteral("频段2"), QStringLiteral("频段1")}, 1, 1},
    {ListId::VoxSQL, G::OptionSettings, QStringLiteral("VoxSQL"), digits(1, 8), 2, 2},
    {ListId::VoxDelay, G::OptionSettings, QStringLiteral("VoxDelay"),
     {QStringLiteral("1s"), QStringLiteral("2s"), QStringLiteral("3s"), QStringLiteral("4s")}, 2, 2},
    {ListId::PttId, G::DtmfSettings, QStringLiteral("PTT ID"),
     {QStringLiteral("发射开始"), QStringLiteral("发射结束"), QStringLiteral("两者")}, 0, 0},
    {ListId::Group, G::DtmfSettings, QStringLiteral("Group"),
     {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("*"), QStringLiteral("#")}, 0, 0},
    {ListId::StunType, G::DtmfSettings, QStringLiteral("Stun Type"), {QStringLiteral("遥毙"), QStringLiteral("遥晕")}, 1, 1},
    {ListId::KeyAssignment1, G::SideKeySettings, QStringLiteral("Key Assignment1"), sideKeyEntries, 2, KeepOnNew},
    {ListId::KeyAssignment2, G::SideKeySettings, QStringLiteral("Key Assignment2"), sideKeyEntries, 0, KeepOnNew},
    {ListId::KeyAssignment3, G::SideKeySettings, QStringLiteral("Key Assignment3"), sideKeyEntries, 5, KeepOnNew},
    {ListId::KeyAssignment4, G::SideKeySettings, QStringLiteral("Key Assignment4"), sideKeyEntries, 2, 2},
    {ListId::KeyAssignment5, G::SideKeySettings, QStringLiteral("Key Assignment5"), sideKeyEntries, 4, 4},
    {ListId::BAND_Rx, G::BandLimits, QStringLiteral("BAND_Rx"), {}, -1, KeepOnNew},
    {ListId::BAND_Tx, G::BandLimits, QStringLiteral("BAND_Tx"), {}, -1, KeepOnNew},
    {ListId::BAND_Rx1, G::BandLimits, QStringLiteral("BAND_Rx1"), {}, -1, KeepOnNew},
    {ListId::BAND_Tx1, G::BandLimits, QStringLiteral("BAND_Tx1"), {}, -1, KeepOnNew},
}};

const std::array<SwitchSpec, countOf<SwitchId>()> switches{{
    {SwitchId::ExpFreq, G::OptionSettings, QStringLiteral("Exp Freq."), false, false},
    {SwitchId::Beep, G::OptionSettings, QStringLiteral("Beep"), true, true},
    {SwitchId::KeyLock, G::OptionSettings, QStringLiteral("Key Lock"), false, false},
    {SwitchId::Save, G::OptionSettings, QStringLiteral("Save"), true, true},
    {SwitchId::EMG, G::OptionSettings, QStringLiteral("EMG"), true, true},
    {SwitchId::FMEnable, G::OptionSettings, QStringLiteral("FM Enable"), true, true},
    {SwitchId::ALIASEnable, G::OptionSettings, QStringLiteral("ALIAS Enable"), true, true},
    {SwitchId::OPMSGEnable, G::OptionSettings, QStringLiteral("OPMSG Enable"), false, false},
    {SwitchId::VoxRX, G::OptionSettings, QStringLiteral("VoxRX"), true, true},
    {SwitchId::mimaEnabl, G::OptionSettings, QStringLiteral("mima enabl"), false, false},
    {SwitchId::ACKDecode, G::DtmfSettings, QStringLiteral("ACK Decode"), true, true},
    {SwitchId::DTMFSide, G::DtmfSettings, QStringLiteral("DTMF Side"), true, true},
    {SwitchId::DisplayPTTID, G::DtmfSettings, QStringLiteral("Display PTT ID"), true, true},
    {SwitchId::AutoACK, G::DtmfSettings, QStringLiteral("Auto ACK"), true, true},
    {SwitchId::DTMFBeep, G::DtmfSettings, QStringLiteral("DTMF Beep"), true, true},
    {SwitchId::Strip, G::DtmfSettings, QStringLiteral("Strip"), true, true},
    {SwitchId::EnStun, G::DtmfSettings, QStringLiteral("EnStun"), true, true},
    {SwitchId::Stun, G::DtmfSettings, QStringLiteral("Stun"), true, true},
}};

const std::array<NumberSpec, countOf<NumberId>()> numbers{{
    {NumberId::DigitTime, QStringLiteral("Digit Time"), 50, 200, 10, 100, 100},
    {NumberId::DigitSpace, QStringLiteral("Digit Space"), 50, 200, 10, 100, 100},
    {NumberId::FirstDigit, QStringLiteral("First Digit"), 0, 500, 50, 0, 0},
    {NumberId::Pretime, QStringLiteral("Pretime"), 100, 1000, 100, 400, 400},
    {NumberId::StarHashDelay, QStringLiteral("*&#Delay"), 0, 400, 50, 0, 0},
    {NumberId::AutoReset, QStringLiteral("Auto Reset"), 3, 120, 1, 10, 10},
}};

const std::array<TextSpec, countOf<TextId>()> texts{{
    {TextId::OpenMsgNam, G::OptionSettings, QStringLiteral("OPEN MSG NAM"), 6, {}, {}},
    {TextId::Password, G::OptionSettings, QStringLiteral("Password"), 6, QStringLiteral("480317"), QStringLiteral("480317")},
    {TextId::BOT, G::DtmfSettings, QStringLiteral("BOT"), 15, QStringLiteral("12345"), QStringLiteral("12345")},
    {TextId::EOT, G::DtmfSettings, QStringLiteral("EOT"), 15, QStringLiteral("12345"), QStringLiteral("12345")},
    {TextId::Call0, G::DtmfSettings, QStringLiteral("Call0"), 15, QStringLiteral("1000"), QStringLiteral("1000")},
    {TextId::Call1, G::DtmfSettings, QStringLiteral("Call1"), 15, {}, {}},
    {TextId::Call2, G::DtmfSettings, QStringLiteral("Call2"), 15, {}, {}},
    {TextId::Call3, G::DtmfSettings, QStringLiteral("Call3"), 15, {}, {}},
    {TextId::Call4, G::DtmfSettings, QStringLiteral("Call4"), 15, {}, {}},
    {TextId::Call5, G::DtmfSettings, QStringLiteral("Call5"), 15, {}, {}},
    {TextId::Call6, G::DtmfSettings, QStringLiteral("Call6"), 15, {}, {}},
    {TextId::Call7, G::DtmfSettings, QStringLiteral("Call7"), 15, {}, {}},
    {TextId::Call8, G::DtmfSettings, QStringLiteral("Call8"), 15, {}, {}},
    {TextId::Call9, G::DtmfSettings, QStringLiteral("Call9"), 15, {}, {}},
    {TextId::Private, G::DtmfSettings, QStringLiteral("Private"), 15, QStringLiteral("1000"), QStringLiteral("1000")},
    {TextId::StunCode, G::DtmfSettings, QStringLiteral("Stun Code"), 8, {}, {}},
}};

} // namespace

const ListSpec &listSpec(ListId id) { return lists[size_t(id)]; }
const SwitchSpec &switchSpec(SwitchId id) { return switches[size_t(id)]; }
const NumberSpec &numberSpec(NumberId id) { return numbers[size_t(id)]; }
const TextSpec &textSpec(TextId id) { return texts[size_t(id)]; }
