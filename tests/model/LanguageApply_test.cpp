/*
 * Tests applyLanguage, which rewrites a RadioConfig's shown words from one language pack to
 * another. The shipped packs are loaded from the source tree. Channel words must reach the target
 * language from whichever of the three languages they are written in. List settings keep their
 * positions while their shown text changes, and list rules rerun when that text changes. A pack
 * with missing, empty or clashing words is refused with PackInvalid and leaves the configuration
 * unchanged.
 */
#include "file/LanguagePack.h"
#include "model/LanguageApply.h"
#include "model/PackText.h"
#include "model/RadioConfig.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Loads a shipped pack by name from the packs directory under KESTRA_SOURCE_DIR; qFatal ends the
// whole run if loading fails.
PackTexts shippedPack(const QString &name)
{
    LanguagePack pack;
    if (const Error error = pack.load(QStringLiteral(KESTRA_SOURCE_DIR "/packs"), name); error.failed())
        qFatal("%s", qPrintable(error.text()));
    return pack.texts();
}

// The index order matches the chinese, english and taiwan columns of the data rows.
const char *const Languages[] = {"chinese", "english", "taiwan"};

} // namespace

class LanguageApplyTest : public QObject {
    Q_OBJECT
private slots:
    void channelWordsFollowTheLanguage_data();
    void channelWordsFollowTheLanguage();
    void firstLoadLeavesEmptyChannelsEmpty();
    void listsKeepTheirPositions_data();
    void listsKeepTheirPositions();
    void listRuleRunsWhenShownTextChanges();
    void packWithUnusableWordsChangesNothing_data();
    void packWithUnusableWordsChangesNothing();
    void wordsOfAnOwnPackAreRecognisedOnTheWayBack();
};

void LanguageApplyTest::channelWordsFollowTheLanguage_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("texts"); // as written in chinese, english, taiwan
    auto row = [](const char *name, ChannelField f, const char *zh, const char *en, const char *tw) {
        QTest::newRow(name) << int(f) << QStringList{zh, en, tw};
    };
    row("rx tone off", RxTone, "禁用", "OFF", "關閉");
    row("tx tone off", TxTone, "禁用", "OFF", "關閉");
    // A tone value is not a word, so it passes through every language unchanged.
    row("tone stays", RxTone, "67.0", "67.0", "67.0");
    row("high", Power, "高功率", "High", "高功率");
    row("low", Power, "低功率", "Low", "低功率");
    row("wide", Bandwidth, "宽带", "Wide", "寬帶");
    row("narrow", Bandwidth, "窄带", "Narrow", "窄帶");
    row("scan on", ScanAdd, "启用", "ON", "開啟");
    row("dtmf off", DtmfOn, "禁用", "OFF", "關閉");
    row("ptt id on", PttIdOn, "启用", "ON", "開啟");
    row("tail elimination on", TailElim, "启用", "ON", "開啟");
    row("vox off", Vox, "禁用", "OFF", "關閉");
    row("busy lock on", BusyLock, "启用", "ON", "開啟");
    row("show alias off", ShowAlias, "禁用", "OFF", "關閉");
    row("voice off", VoiceMode, "禁用", "OFF", "關閉");
    row("compander", VoiceMode, "压扩", "Comp", "壓擴");
    row("scrambler", VoiceMode, "扰频", "scrambler", "擾頻");
    // A word belonging to another field is left alone: words are matched per field, so Power does
    // not turn 启用 into anything.
    row("word not of this field", Power, "启用", "启用", "启用");
    // Alias is free text and is never translated, even when it reads like an off word.
    row("alias is never a word", Alias, "OFF", "OFF", "OFF");
    row("rx code stays", RxCode, "0", "0", "0");
}

// Every path between the three languages, starting from each of them, with
// the field written in a language other than the one held (as after loading
// a channel file saved in another language).
void LanguageApplyTest::channelWordsFollowTheLanguage()
{
    QFETCH(int, field);
    QFETCH(QStringList, texts);
    const ChannelField f = ChannelField(field);
    for (int from = 0; from < 3; ++from) {
        for (int written = 0; written < 3; ++written) {
            for (int to = 0; to < 3; ++to) {
                // A fresh configuration for each of the 27 paths, so no earlier switch leaks into
                // the next one.
                RadioConfig config;
                QVERIFY(applyLanguage(config, shippedPack(Languages[from])).ok());
                // Gives channel 7 a receive frequency before the word under test is written into
                // it.
                config.setField(7, RxFreq, "438.50000");
                config.setField(7, f, texts.at(written));
                QVERIFY(applyLanguage(config, shippedPack(Languages[to])).ok());
                // The result depends only on the target pack, never on the language held before or
                // the one the field was written in.
                QCOMPARE(config.field(7, f), texts.at(to));
            }
        }
    }
}

void LanguageApplyTest::firstLoadLeavesEmptyChannelsEmpty()
{
    RadioConfig config;
    config.setField(2, RxFreq, "438.50000");
    config.setField(2, RxTone, "禁用");
    config.setField(2, Power, "高功率");
    config.setField(2, Bandwidth, "宽带");
    config.setField(2, ScanAdd, "启用");
    // Before any pack is applied, Chinese words in channel 2 are recognised and converted, while
    // channel 1, never touched, must stay the default record.
    QVERIFY(applyLanguage(config, shippedPack("english")).ok());
    QCOMPARE(config.channel(1), ChannelRecord());
    QCOMPARE(config.field(2, RxTone), QStringLiteral("OFF"));
    QCOMPARE(config.field(2, Power), QStringLiteral("High"));
    QCOMPARE(config.field(2, Bandwidth), QStringLiteral("Wide"));
    QCOMPARE(config.field(2, ScanAdd), QStringLiteral("ON"));
    // An empty field gets no word filled in.
    QCOMPARE(config.field(2, Vox), QString());
    QVERIFY(applyLanguage(config, shippedPack("chinese")).ok());
    QCOMPARE(config.field(2, RxTone), QStringLiteral("禁用"));
    QCOMPARE(config.field(2, Power), QStringLiteral("高功率"));
    QCOMPARE(config.field(2, Bandwidth), QStringLiteral("宽带"));
    QCOMPARE(config.field(2, ScanAdd), QStringLiteral("启用"));
    // Channel 3, never set, still equals the default record after two conversions.
    QCOMPARE(config.channel(3), ChannelRecord());
}

void LanguageApplyTest::listsKeepTheirPositions_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("shown"); // chinese, english, taiwan
    auto row = [](const char *name, ListId id, int p, const char *zh, const char *en, const char *tw) {
        QTest::newRow(name) << int(id) << p << QStringList{zh, en, tw};
    };
    // Position 0 of TOT and APO shows the off word.
    row("TOT off", ListId::TOT, 0, "禁用", "OFF", "關閉");
    row("TOT 3 minutes", ListId::TOT, 3, "3分钟", "3min", "3分鐘");
    row("TOT 7 minutes", ListId::TOT, 7, "7分钟", "7min", "7分鐘");
    row("APO off", ListId::APO, 0, "禁用", "OFF", "關閉");
    row("APO 15 hours", ListId::APO, 15, "15H", "15H", "15H");
    // Band position 0 is band 2 and position 1 is band 1, in every language.
    row("band 2", ListId::Band, 0, "频段2", "Band 2", "頻段2");
    row("band 1", ListId::Band, 1, "频段1", "Band 1", "頻段1");
    row("monitor dtmf", ListId::Monitor, 1, "DTMF", "DTMF", "DTMF");
    row("monitor or", ListId::Monitor, 3, "CTC/DCS或DTMF", "CTC/DCS or DTMF", "CTC/DCS或DTMF");
    row("ptt id end", ListId::PttId, 1, "发射结束", "End of TX", "發射結束");
    row("ptt id both", ListId::PttId, 2, "两者", "Both", "兩者");
    row("stun", ListId::StunType, 0, "遥毙", "Kill", "遙斃");
    row("P1 dtmf", ListId::KeyAssignment4, 2, "DTMF", "DTMF", "DTMF");
    row("P2 monitor", ListId::KeyAssignment5, 4, "监听", "Monitor", "監聽");
    row("P5 1750", ListId::KeyAssignment1, 7, "发送1750Hz信号", "1750Hz Tone", "發送1750Hz信號");
    // Squelch entries are plain numbers and do not change.
    row("squelch untouched", ListId::Squelch, 4, "4", "4", "4");
}

void LanguageApplyTest::listsKeepTheirPositions()
{
    QFETCH(int, list);
    QFETCH(int, position);
    QFETCH(QStringList, shown);
    const ListId id = ListId(list);
    RadioConfig config;
    QVERIFY(applyLanguage(config, shippedPack("chinese")).ok()); // side keys get their eighth entry
    config.setSwitch(SwitchId::ExpFreq, true);              // lets Band stand at position 0
    config.setList(id, position);
    // The position must stick before any language change, or the loop below would prove nothing.
    QCOMPARE(config.position(id), position);
    // Goes from chinese to english, taiwan, chinese and english again, so each change between the
    // three is taken and a language is revisited.
    for (int to : {1, 2, 0, 1}) {
        QVERIFY(applyLanguage(config, shippedPack(Languages[to])).ok());
        QCOMPARE(config.position(id), position);
        QCOMPARE(config.list(id).shownText(), shown.at(to));
    }
}

void LanguageApplyTest::listRuleRunsWhenShownTextChanges()
{
    // "静噪模式" at "CTC/DCS与DTMF" carries the caption rule, which shows the
    // band in the caption once it has run.
    RadioConfig config;
    QVERIFY(applyLanguage(config, shippedPack("chinese")).ok());
    QCOMPARE(config.caption(), QStringLiteral("ORT-Kestra"));
    QVERIFY(applyLanguage(config, shippedPack("english")).ok());
    // The first Chinese load leaves the caption plain; the English load changes that entry's shown
    // text, so the rule runs and appends the bracketed part.
    QCOMPARE(config.caption(), QStringLiteral("ORT-Kestra    []"));

    // The PTT ID rule keeps the identity edits matching the kept position.
    config.setList(ListId::PttId, 1);
    QVERIFY(applyLanguage(config, shippedPack("taiwan")).ok());
    // PttId position 1 is End of TX in the table above, so the EOT edit is enabled and the BOT
    // edit is not.
    QVERIFY(!config.textField(TextId::BOT).enabled);
    QVERIFY(config.textField(TextId::EOT).enabled);
}

void LanguageApplyTest::packWithUnusableWordsChangesNothing_data()
{
    QTest::addColumn<QByteArray>("words");
    // The first row leaves out key 34, the second gives key 74 an empty word, and the third gives
    // keys 34 and 35 the same word, so each pack fails to tell some values apart.
    QTest::newRow("no off word") << QByteArray("35=ON\n36=High\n37=Low\n74=Wide\n75=Narrow\n78=Comp\n79=scrambler\n");
    QTest::newRow("empty wide word") << QByteArray("34=OFF\n35=ON\n36=High\n37=Low\n74=\n75=Narrow\n78=Comp\n79=scrambler\n");
    QTest::newRow("on equals off") << QByteArray("34=OFF\n35=OFF\n36=High\n37=Low\n74=Wide\n75=Narrow\n78=Comp\n79=scrambler\n");
}

void LanguageApplyTest::packWithUnusableWordsChangesNothing()
{
    QFETCH(QByteArray, words);
    RadioConfig config;
    QVERIFY(applyLanguage(config, shippedPack("chinese")).ok());
    config.setField(1, RxFreq, "438.50000");
    // Fills channel 1 with the Chinese pack's default words, so any partial conversion would show
    // in the comparison below.
    config.applyNewChannelDefaults(1);
    const ChannelRecord before = config.channel(1);
    const QStringList tot = config.list(ListId::TOT).entries;

    LanguagePack pack;
    // The same two further entries are appended to every row, so only the listed words differ
    // between rows.
    QVERIFY(pack.parse(words + "48=min\n118=Begin\n", "t").ok());
    const Error error = applyLanguage(config, pack.texts());
    QCOMPARE(error.code, ErrorCode::PackInvalid);
    QVERIFY(!error.detail.isEmpty());
    // Nothing is half applied: the value texts, the channel words, the TOT list and the PttId text
    // all stay Chinese.
    QCOMPARE(config.valueTexts(), ValueTexts::simplifiedChinese());
    QCOMPARE(config.channel(1), before);
    QCOMPARE(config.list(ListId::TOT).entries, tot);
    QCOMPARE(config.list(ListId::PttId).shownText(), QStringLiteral("发射开始"));
}

// A pack of another language carries its own words; channels written in them
// still find their way back.
void LanguageApplyTest::wordsOfAnOwnPackAreRecognisedOnTheWayBack()
{
    LanguagePack german;
    // A pack of words found in no shipped pack.
    QVERIFY(german.parse("34=AUS\n35=EIN\n36=Hoch\n37=Niedrig\n74=Breit\n75=Schmal\n78=Kompander\n79=Verschl\n", "t").ok());
    RadioConfig config;
    QVERIFY(applyLanguage(config, shippedPack("english")).ok());
    config.setField(1, RxFreq, "438.50000");
    config.applyNewChannelDefaults(1);
    QVERIFY(applyLanguage(config, german.texts()).ok());
    QCOMPARE(config.field(1, Power), QStringLiteral("Hoch"));
    QCOMPARE(config.field(1, ScanAdd), QStringLiteral("EIN"));
    QVERIFY(applyLanguage(config, shippedPack("chinese")).ok());
    QCOMPARE(config.field(1, Power), QStringLiteral("高功率"));
    QCOMPARE(config.field(1, ScanAdd), QStringLiteral("启用"));
    // RxTone, never checked in the German step, also returns to the Chinese off word.
    QCOMPARE(config.field(1, RxTone), QStringLiteral("禁用"));
}

QTEST_GUILESS_MAIN(LanguageApplyTest)
#include "LanguageApply_test.moc"
