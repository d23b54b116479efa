/*
 * Checks language switching in the main window against installs built by Install in a temporary
 * directory with the chosen packs and installer log. start points the window at that directory, so
 * packs and log are looked up there and the ini file lives there too. The tests cover which
 * language is checked at start, which depends on the log. They cover switching, which recaptions
 * menus, pages, dialogs and table headers and rewrites the channels' value words. They also cover
 * a pack that is missing, broken or made by an older version, and Qt's own dialog texts. A pack
 * that cannot be used moves at most the check mark and leaves the texts and words as they were.
 */
#include "../support/Install.h"
#include "app/AboutBox.h"
#include "app/ConfirmDialog.h"
#include "WindowHelpers.h"
#include "app/MainWindow.h"
#include "model/RadioConfig.h"
#include "ui/ChannelTablePage.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The window of a program installed there, shown.
std::unique_ptr<MainWindow> start(const Install &install)
{
    // The ini file sits in the install directory, so it is removed together with the install.
    auto window = std::make_unique<MainWindow>(install.dir.filePath("myini.ini"));
    window->setExecutableDir(install.dir.path());
    window->show();
    return window;
}

// Joins the texts of all checked language actions with "+", so two check marks at once show up as
// a mismatch instead of passing.
QString checkedLanguage(const MainWindow &w)
{
    QString checked;
    for (QAction *a : {w.actions().chinese, w.actions().english, w.actions().taiwan}) {
        if (a->isChecked())
            checked += (checked.isEmpty() ? "" : "+") + a->text();
    }
    return checked;
}

// Fills the four value fields in the same order as ChineseWords and EnglishWords; channelWords
// reads them back in that order.
void fillChannel(RadioConfig &config, int n, const QStringList &words)
{
    config.setField(n, RxFreq, "438.50000");
    config.setField(n, RxTone, words.at(0));
    config.setField(n, Power, words.at(1));
    config.setField(n, Bandwidth, words.at(2));
    config.setField(n, ScanAdd, words.at(3));
}

QStringList channelWords(const RadioConfig &config, int n)
{
    return {config.field(n, RxTone), config.field(n, Power), config.field(n, Bandwidth), config.field(n, ScanAdd)};
}

// Every caption shown by a label, button or group box of the window.
QStringList captions(const QWidget &window)
{
    // Texts are kept as shown, ampersands included, which is why expected captions such as
    // "Function Opt&ions" carry them.
    QStringList texts;
    for (const QLabel *l : window.findChildren<QLabel *>())
        texts << l->text();
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
        texts << b->text();
    for (const QGroupBox *g : window.findChildren<QGroupBox *>())
        texts << g->title();
    return texts;
}

// The two lists match by position: switching languages turns each word into the one at the same
// place in the other list.
const QStringList ChineseWords{"禁用", "高功率", "宽带", "启用"};
const QStringList EnglishWords{"OFF", "High", "Wide", "ON"};

} // namespace

class LanguageCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void firstLanguageAtStart_data();
    void firstLanguageAtStart();
    void switchingRecaptionsAndRewritesChannels();
    void missingPackMovesOnlyTheCheckMark();
    void brokenPackIsReportedAndChangesNothing();
    void startsWithoutAnyPack();
    void textsBeyondTheFirstNumbers_data();
    void textsBeyondTheFirstNumbers();
    void qtDialogsFollowTheLanguage();
    void packOfAnOlderVersionLeavesNoCommandBlank();
};

void LanguageCommandsTest::firstLanguageAtStart_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("offText");
    QTest::newRow("installation logs") << EnglishInstallerLog << "English"
                                       << "&File" << "OFF";
    // A log naming the installation logs in lower case starts in Chinese, as no log does, while
    // "Installation Logs" in startsWithoutAnyPack starts in English, so the match is exact in
    // case.
    QTest::newRow("lower case") << QByteArray("[Language]\r\nmsg1=installation logs\r\n") << "中文" << "文件(&F)"
                                << "禁用";
    QTest::newRow("no log") << QByteArray() << "中文" << "文件(&F)" << "禁用";
}

void LanguageCommandsTest::firstLanguageAtStart()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, checked);
    QFETCH(QString, fileMenu);
    QFETCH(QString, offText);
    Install install(AllPacks, log);
    auto w = start(install);
    QCOMPARE(checkedLanguage(*w), checked);
    QCOMPARE(w->actions().fileMenu->title(), fileMenu);
    // The pack's OffText also becomes the first entry of the TOT list.
    QCOMPARE(w->config().valueTexts().OffText, offText);
    QCOMPARE(w->config().list(ListId::TOT).entries.at(0), offText);
}

void LanguageCommandsTest::switchingRecaptionsAndRewritesChannels()
{
    Install install(AllPacks);
    auto w = start(install);
    RadioConfig &config = w->config();
    fillChannel(config, 12, ChineseWords);
    // The TOT list starts at position 3. Switching changes its text, here to "3min", but never its
    // position.
    QCOMPARE(config.position(ListId::TOT), 3);

    w->actions().english->trigger();
    QCOMPARE(checkedLanguage(*w), QStringLiteral("English"));
    QCOMPARE(channelWords(config, 12), EnglishWords);
    QCOMPARE(config.position(ListId::TOT), 3);
    QCOMPARE(config.list(ListId::TOT).shownText(), QStringLiteral("3min"));
    QCOMPARE(w->actions().about->text(), QStringLiteral("&About..."));
    QCOMPARE(w->aboutBox()->windowTitle(), QStringLiteral("About..."));
    QCOMPARE(w->actions().toolNew->text(), QStringLiteral("New"));
    QCOMPARE(pageControl(*w)->tabText(ChannelTablePageIndex), QStringLiteral("Channel &Edit"));
    QCOMPARE(pageControl(*w)->tabText(DtmfPageIndex), QStringLiteral("DTMF"));
    QCOMPARE(w->confirmDialog()->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(w->messageTexts().ConfirmCaption, QStringLiteral("Confirm"));
    QCOMPARE(w->messageTexts().ReadButtonText, QStringLiteral("Read"));
    QCOMPARE(w->statusPanel()->text(), QStringLiteral("     ORT-Kestra Programming Software"));
    QCOMPARE(w->actions().taiwan->text(), QStringLiteral("中文(繁體)"));
    QCOMPARE(pageOf<ChannelTablePage>(*w)->grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("RX Freq"));
    QCOMPARE(pageOf<ChannelTablePage>(*w)->grid()->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("DTMF"));
    const QStringList shown = captions(*w);
    // A sample of captions from several pages, checked so that no part of the window keeps its
    // Chinese text after the switch.
    for (const char *text : {"Squelch Level (SQL)", "Time-out Timer", "Function Opt&ions", "DTMF Duration [ms]",
                             "Begin of TX", "Remote Kill/Stun", "Side Keys", "Bands", "Band 2", "RX Range",
                             "RX Freq[MHz]", "RX QT/DQT", "Tail Elimination", "Move Up", "Auto Add", "Clear Channels"})
        QVERIFY2(shown.contains(QString::fromUtf8(text)), text);

    w->actions().chinese->trigger();
    QCOMPARE(checkedLanguage(*w), QStringLiteral("中文"));
    QCOMPARE(channelWords(config, 12), ChineseWords);
    QCOMPARE(config.list(ListId::TOT).shownText(), QStringLiteral("3分钟"));
    QCOMPARE(w->actions().fileMenu->title(), QStringLiteral("文件(&F)"));
}

void LanguageCommandsTest::missingPackMovesOnlyTheCheckMark()
{
    Install install({"chinese", "english"});
    auto w = start(install);
    RadioConfig &config = w->config();
    fillChannel(config, 1, ChineseWords);

    // The Taiwan pack is missing: the check mark moves, but captions, messages and channel words
    // stay simplified Chinese, and nothing is reported.
    w->actions().taiwan->trigger();
    QCOMPARE(checkedLanguage(*w), QStringLiteral("中文(繁體)"));
    QCOMPARE(channelWords(config, 1), ChineseWords);
    QCOMPARE(config.valueTexts(), ValueTexts::simplifiedChinese());
    QCOMPARE(w->actions().fileMenu->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(w->messageTexts().WarningCaption, QStringLiteral("警告"));
    QVERIFY(!w->confirmDialog()->isVisible());
}

void LanguageCommandsTest::brokenPackIsReportedAndChangesNothing()
{
    Install install({"chinese"});
    install.write("english.lng", "9=&File\nthis is not a pack\n");
    auto w = start(install);
    RadioConfig &config = w->config();
    fillChannel(config, 1, ChineseWords);

    w->actions().english->trigger();
    QCOMPARE(channelWords(config, 1), ChineseWords);
    QCOMPARE(w->actions().fileMenu->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(w->messageTexts().WarningCaption, QStringLiteral("警告"));
    // The broken pack is reported in a dialog whose title comes from the texts still in use, which
    // are Chinese.
    QVERIFY(w->confirmDialog()->isVisible());
    QCOMPARE(w->confirmDialog()->windowTitle(), QStringLiteral("警告"));
    QVERIFY2(w->confirmDialog()->message().contains("english.lng, line 2"), qPrintable(w->confirmDialog()->message()));
}

void LanguageCommandsTest::startsWithoutAnyPack()
{
    // No pack is installed, but the log asks for English: English is checked while the captions
    // and words stay built-in.
    Install install({}, "[Language]\nmsg1=Installation Logs\n");
    auto w = start(install);
    QCOMPARE(checkedLanguage(*w), QStringLiteral("English"));
    // Built-in words, not empty ones: a radio read with empty words would
    // lose its channels' settings when written back.
    QCOMPARE(w->config().valueTexts(), ValueTexts::simplifiedChinese());
    // The built-in message texts have an empty warning caption.
    QCOMPARE(w->messageTexts().WarningCaption, QString());
    QCOMPARE(w->actions().fileMenu->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(w->actions().about->text(), QStringLiteral("关于(&A)..."));
    QCOMPARE(pageControl(*w)->tabText(ChannelTablePageIndex), QStringLiteral("信道编辑"));
    QCOMPARE(w->config().list(ListId::TOT).shownText(), QStringLiteral("3分钟"));

    // Choosing a language whose pack is missing brings no dialog, unlike a broken pack.
    w->actions().chinese->trigger();
    QCOMPARE(checkedLanguage(*w), QStringLiteral("中文"));
    QCOMPARE(w->config().valueTexts(), ValueTexts::simplifiedChinese());
    QVERIFY(!w->confirmDialog()->isVisible());
}

void LanguageCommandsTest::textsBeyondTheFirstNumbers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // write button, virtual radio, unreadable tone
    QTest::newRow("chinese") << "chinese" << QStringList{"写入", "虚拟电台", "无法识别的亚音位置"};
    QTest::newRow("english") << "english" << QStringList{"Write", "Virtual radio", "Unreadable tone position"};
    QTest::newRow("taiwan") << "taiwan" << QStringList{"寫入", "虛擬電台", "無法識別的亞音位置"};
}

void LanguageCommandsTest::textsBeyondTheFirstNumbers()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    Install install(AllPacks);
    auto w = start(install);
    RadioConfig &config = w->config();
    config.setField(1, RxFreq, "438.50000");
    config.applyNewChannelDefaults(1);
    // The code x7 is one the tone combo cannot show, so txTone carries the unreadable-tone
    // tooltip.
    config.setField(1, TxCode, QStringLiteral("x7"));
    pageControl(*w)->setCurrentIndex(SingleChannelPageIndex);

    // The language is loaded by name rather than through its menu action.
    w->loadLanguage(language);
    QCOMPARE(w->messageTexts().WriteButtonText, texts.at(0));
    // Emitting aboutToShow fills the port menu as opening it would; its last entry is the virtual
    // radio.
    emit w->actions().portMenu->aboutToShow();
    QCOMPARE(w->actions().portMenu->actions().last()->text(), texts.at(1));
    QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("txTone"))->toolTip(), texts.at(2));
}

void LanguageCommandsTest::qtDialogsFollowTheLanguage()
{
    // Without Qt's Chinese translations the dialogs stay English and nothing here can be checked.
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *file : {"qtbase_zh_CN.qm", "qtbase_zh_TW.qm"}) {
        if (!QFile::exists(translations + QLatin1Char('/') + QLatin1String(file)))
            QSKIP("Qt's translations are not installed");
    }
    Install install(AllPacks);
    auto w = start(install);
    // Each lambda builds a new widget, so its texts come from the translators installed at that
    // moment.
    const auto openButton = [] {
        QDialogButtonBox box(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Open)->text();
    };
    const auto lookIn = [] {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        return dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text();
    };
    w->actions().english->trigger();
    // Ampersands are removed so the comparison does not depend on whether Qt's text carries a
    // mnemonic.
    const QString englishOpen = openButton().remove(QLatin1Char('&'));
    const QString englishLookIn = lookIn();
    QCOMPARE(englishOpen, QStringLiteral("Open"));

    w->actions().taiwan->trigger();
    QCOMPARE(openButton(), QStringLiteral("開啟"));
    // The Look in label is only required to differ from English, since its exact Chinese wording
    // comes from Qt.
    QVERIFY2(lookIn() != englishLookIn, qPrintable(lookIn()));

    // A button already made follows the switch, told of it by event.
    QDialogButtonBox shown(QDialogButtonBox::Open);
    w->actions().chinese->trigger();
    // Installing a translator posts a LanguageChange event to existing widgets; sending the posted
    // events lets the existing button retranslate before it is checked.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(openButton(), QStringLiteral("打开"));
    QCOMPARE(shown.button(QDialogButtonBox::Open)->text(), QStringLiteral("打开"));

    w->actions().english->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(openButton().remove(QLatin1Char('&')), englishOpen);
    QCOMPARE(lookIn(), englishLookIn);
    QCOMPARE(shown.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), englishOpen);
}

// A pack made before the later commands had texts: those keep their built-in
// captions; a first text the pack lacks is empty, as ever.
void LanguageCommandsTest::packOfAnOlderVersionLeavesNoCommandBlank()
{
    // Builds an older pack from the current English one by keeping only lines numbered 1 through
    // PackText::Last, minus OpenCommand.
    QFile english(QStringLiteral(KESTRA_SOURCE_DIR "/packs/english.lng"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    QByteArray older;
    for (const QByteArray &line : english.readAll().split('\n')) {
        // A line without '=' gives indexOf -1, and left(-1) returns the whole line; a line that is
        // not a number converts to 0 and is dropped, as are blank lines.
        const int number = line.left(line.indexOf('=')).toInt();
        if (number > 0 && number <= PackText::Last && number != PackText::OpenCommand)
            older += line + '\n';
    }
    Install install({"chinese"});
    install.write("english.lng", older);
    auto w = start(install);
    w->actions().english->trigger();
    QCOMPARE(w->actions().fileMenu->title(), QStringLiteral("&File"));
    // OpenCommand lies within the first numbers, so its missing text leaves the caption empty.
    QCOMPARE(w->actions().open->text(), QString());
    // Commands numbered after Last keep their built-in Chinese captions.
    QCOMPARE(w->actions().saveAs->text(), QStringLiteral("另存为(&A)..."));
    QCOMPARE(w->actions().backups->text(), QStringLiteral("备份(&B)..."));
    QCOMPARE(w->actions().undo->text(), QStringLiteral("撤销(&U)"));
}

QTEST_MAIN(LanguageCommandsTest)
#include "LanguageCommands_test.moc"
