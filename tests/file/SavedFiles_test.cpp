/*
 * Builds configurations in several states, saves each one with ChannelFile::save and compares the
 * result line by line with a stored file named after the data row. A row picks one of the built-in
 * or shipped languages, can fill every field through fillDemo, and can then call resetToNew. Each
 * stored file is then loaded into a fresh configuration with the same words and saved again, and
 * that second save must give the same bytes.
 */
#include "../support/TestFiles.h"
#include "file/ChannelFile.h"
#include "file/LanguagePack.h"
#include "model/LanguageApply.h"
#include "model/RadioConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The channel files that fixed configurations save, compared byte for byte
// with files kept beside this test: the layout of the file, the list entries
// each language gives it and the order New sets the fields in must not move.

namespace {

// KESTRA_SOURCE_DIR must be defined as a string literal by the build for this path and the pack
// folder to work.
const QString SavedDir = QStringLiteral(KESTRA_SOURCE_DIR "/tests/file/saved/");

// A pack that fails to load or apply stops the whole run with qFatal, because every later
// comparison would be against the wrong words.
void applyShippedPack(RadioConfig &config, const QString &name)
{
    LanguagePack pack;
    if (const Error error = pack.load(QStringLiteral(KESTRA_SOURCE_DIR "/packs"), name); error.failed())
        qFatal("%s", qPrintable(error.text()));
    if (const Error error = applyLanguage(config, pack.texts()); error.failed())
        qFatal("%s", qPrintable(error.text()));
}

void setChannel(RadioConfig &config, int n, const QStringList &fields)
{
    ChannelRecord record;
    // The i-th string goes to ChannelField(i), so each list below must follow the field order;
    // only as many fields as strings are set.
    for (int f = 0; f < fields.size(); ++f)
        record[ChannelField(f)] = fields.at(f);
    config.setChannel(n, record);
}

// Every settings field moved off its start-up value, as far as the rules let
// it, and channels in the words of the language held.
void fillDemo(RadioConfig &config)
{
    config.selectOrAppend(ListId::BAND_Rx, QStringLiteral("136-174MHz"));
    config.selectOrAppend(ListId::BAND_Tx, QStringLiteral("136-174MHz"));
    config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("400-470MHz"));
    config.selectOrAppend(ListId::BAND_Tx1, QStringLiteral("400-480MHz"));
    // Each switch is turned to the opposite of its start-up state.
    for (int i = 0; i < countOf<SwitchId>(); ++i)
        config.setSwitch(SwitchId(i), !config.isOn(SwitchId(i)));
    // Every list before BAND_Rx moves one step and wraps: position 2 of 3 entries goes to 0, and
    // position -1 goes to 0.
    for (int i = 0; i < int(ListId::BAND_Rx); ++i) {
        const ListField &list = config.list(ListId(i));
        config.setList(ListId(i), (list.position + 1) % int(list.entries.size()));
    }
    // APO is then set directly, replacing the one-step move made by the loop.
    config.setList(ListId::APO, 12);
    for (int i = 0; i < countOf<NumberId>(); ++i) {
        const SettingsField &def = numberSpec(NumberId(i));
        // The minimum plus one increment: a minimum of 0 with an increment of 5 gives 5.
        config.setNumber(NumberId(i), def.minimum + def.increment);
    }
    for (int i = 0; i < countOf<TextId>(); ++i)
        config.setText(TextId(i), QString::number(100 + i) + QStringLiteral("*#"));
    config.setText(TextId::OpenMsgNam, QStringLiteral("HELLO"));
    config.setText(TextId::Call9, QString());

    const ValueTexts &w = config.valueTexts();
    // Words come from the configuration's value texts, so the same channel is written in whatever
    // language is active.
    setChannel(config, 1, {"438.50000", "67.0", "438.50000", "67.0", w.HighText, w.WideText, w.OnText, w.OffText,
                           w.OffText, "ABC", w.OnText, w.OffText, w.OffText, "2", "2", w.OffText, w.OffText});
    setChannel(config, 2, {"145.00000", w.OffText, "145.60000", "D023N", w.LowText, w.NarrowText, w.OffText, w.OnText,
                           w.OnText, "", w.OffText, w.OnText, w.OnText, "0", "54", w.CompText, w.OnText});
    setChannel(config, 7, {"435.00625", "D754I", "", "254.1", w.HighText, w.WideText, w.OnText, w.OffText, w.OffText,
                           "A-B_1", w.OnText, w.OffText, w.OffText, "265", "51", w.ScramblerText, w.OffText});
    // Words of another language stay as they are written.
    setChannel(config, 20, {"400.00000", "OFF", "400.00000", "OFF", "High", "Wide", "ON", "OFF", "OFF", "", "ON",
                            "OFF", "OFF", "0", "0", "OFF", "OFF"});
    // Only the first field is given, so the file shows how a channel with empty fields is saved.
    setChannel(config, 199, {"470.00000", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""});
}

// The file's bytes as Save writes them.
QByteArray savedBytes(const RadioConfig &config)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.t06"));
    // A failed save gives empty bytes, which then fail the comparison with the stored file.
    return ChannelFile::save(config, path).ok() ? fileBytes(path) : QByteArray();
}

} // namespace

class SavedFilesTest : public QObject {
    Q_OBJECT
private slots:
    void sameBytesAsBefore_data();
    void sameBytesAsBefore();
};

void SavedFilesTest::sameBytesAsBefore_data()
{
    // Rows with no language still use the built-in words set in the test body.
    QTest::addColumn<QString>("language"); // empty: the built-in words, no pack
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("thenNew");
    QTest::newRow("start-up") << QString() << false << false;
    QTest::newRow("demo") << QString() << true << false;
    for (const char *language : {"chinese", "english", "taiwan"}) {
        QTest::addRow("%s start-up", language) << QString::fromLatin1(language) << false << false;
        QTest::addRow("%s demo", language) << QString::fromLatin1(language) << true << false;
        QTest::addRow("%s new", language) << QString::fromLatin1(language) << true << true;
    }
}

void SavedFilesTest::sameBytesAsBefore()
{
    QFETCH(QString, language);
    QFETCH(bool, demo);
    QFETCH(bool, thenNew);
    RadioConfig config;
    // The built-in words are set first, so rows without a pack have words and rows with a pack
    // start from the same state.
    config.setValueTexts(ValueTexts::simplifiedChinese());
    if (!language.isEmpty())
        applyShippedPack(config, language);
    if (demo)
        fillDemo(config);
    if (thenNew)
        config.resetToNew();

    // The data tag names the stored file: "chinese demo" becomes "chinese-demo.t06".
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + QStringLiteral(".t06");
    const QByteArray actual = savedBytes(config);
    QFile expected(SavedDir + name);
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
    const QByteArray bytes = expected.readAll();
    // On a mismatch the new bytes are written to the temp folder and its path is logged, so they
    // can be compared with the stored file or used to replace it.
    if (actual != bytes) {
        QFile written(QDir::temp().filePath(name));
        if (written.open(QIODevice::WriteOnly))
            written.write(actual);
        qWarning("the file saved now is in %s", qPrintable(written.fileName()));
    }
    // Comparing lists of lines makes a failure report name the first line that differs instead of
    // two whole byte arrays.
    QCOMPARE(actual.split('\n'), bytes.split('\n'));

    // Read back, the file gives the same file again.
    RadioConfig reread;
    // The configuration that reads the file back gets the same words and pack, so words in the
    // file are recognised the same way.
    reread.setValueTexts(config.valueTexts());
    if (!language.isEmpty())
        applyShippedPack(reread, language);
    // Loading starts from the stored bytes, not the ones just saved, so the round trip is checked
    // even when the comparison above fails.
    QVERIFY(ChannelFile::load(reread, bytes, name).ok());
    QCOMPARE(savedBytes(reread).split('\n'), bytes.split('\n'));
}

QTEST_GUILESS_MAIN(SavedFilesTest)
#include "SavedFiles_test.moc"
