/*
 * Builds radio configurations in three ways: reset to New, read from the virtual radio's factory
 * image, or with every field moved off its New value. It encodes them into write plans and decodes
 * memory images back into change lists. Each result is turned into text and compared line by line
 * with a saved fixture. Each configuration gets prepare before resetToNew. imageOf lays the band
 * limits under every plan, so the decoded images have bands to check frequencies against.
 */
#include "link/VirtualRadio.h"
#include "model/HexText.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"
#include "model/ToneCode.h"
#include "model/WriteEncoder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

// What the codecs make of a few whole configurations and images, compared
// with dumps saved in tests/model/fixtures: every write block and every
// decoded value must stay byte for byte what it was. Set KESTRA_RECORD_FIXTURES
// to write the dumps afresh after a change the radio is meant to see.

namespace {

// Chinese value words, used both to fill the configurations and to decode images, so the fixtures
// hold these words.
const ValueTexts W = ValueTexts::simplifiedChinese();

// Band 1 400-470 MHz, band 2 136-174 MHz, as the radio stores them: upper limit first.
const QByteArray BandBytes = QByteArray::fromHex("47004000" "47004000" "17401360" "17401360");

// Gives all four band lists both ranges, then selects band 1 for BAND_Rx and BAND_Tx and band 2
// for BAND_Rx1 and BAND_Tx1.
void prepare(RadioConfig &config)
{
    config.setValueTexts(W);
    for (ListId id : {ListId::BAND_Rx, ListId::BAND_Tx, ListId::BAND_Rx1, ListId::BAND_Tx1}) {
        config.setListEntries(id, {QStringLiteral("400-470MHz"), QStringLiteral("136-174MHz")});
        config.setList(id, id == ListId::BAND_Rx || id == ListId::BAND_Tx ? 0 : 1);
    }
}

// Every channel field and every settings field away from its New value, with
// the value words, tones, frequencies and aliases spread over their ranges.
void fillEveryField(RadioConfig &config)
{
    const QString words3[] = {W.OffText, W.OnText, QString()};
    const QString voices[] = {W.OffText, W.CompText, W.ScramblerText, QString()};
    const QString aliasCharacters = QStringLiteral("0123456789-+_/. ABCDEFGHIJKLMNOPQRSTUVWXYZ*");
    for (int n = 1; n <= ChannelCount; ++n) {
        ChannelRecord r;
        // Every 11th channel gets no frequency, tone or value word and keeps at most an alias.
        if (n % 11 != 0) {
            // Units are 1/800 MHz: even channels step in 4 units (5 kHz), odd ones in 5 (6.25
            // kHz). For example n=1 gives 320000+2285=322285, that is 402.85625, and n=2 gives
            // 323656, that is 404.57000.
            const int units = 400 * 800 + n * 457 * (n % 2 == 0 ? 4 : 5); // 5 kHz and 6.25 kHz grids
            r[RxFreq] = QString::number(units / 800.0, 'f', 5);
            // 4000 units is 5 MHz: n%4 of 0 is simplex, 1 shifts up, 2 shifts down, and 3 leaves
            // the transmit frequency empty.
            const int shift[] = {0, 4000, -4000, 0};
            r[TxFreq] = n % 4 == 3 ? QString() : QString::number((units + shift[n % 4]) / 800.0, 'f', 5);
            // Different multipliers keep receive and transmit tones apart and spread both over the
            // whole code table; the codes are stored as the same index numbers.
            const int rx = (n * 37) % ToneCodeCount;
            const int tx = (n * 53 + 11) % ToneCodeCount;
            r[RxTone] = toneCodeText(rx, W.OffText);
            r[TxTone] = toneCodeText(tx, W.OffText);
            r[RxCode] = QString::number(rx);
            r[TxCode] = QString::number(tx);
            // Every 23rd channel leaves power, bandwidth and busy lock empty.
            if (n % 23 != 0) {
                r[Power] = n & 1 ? W.HighText : W.LowText;
                r[Bandwidth] = n & 2 ? W.WideText : W.NarrowText;
                r[BusyLock] = n & 4 ? W.OffText : W.OnText;
            }
            // Each word list ends in an empty string, so fields are also left unset. Dividing by
            // 1, 3, 9 and 27 takes successive base-3 digits of n, so the switches combine
            // independently.
            r[ScanAdd] = words3[n % 3];
            r[DtmfOn] = words3[(n / 3) % 3];
            r[PttIdOn] = words3[(n / 9) % 3];
            r[Vox] = words3[(n / 27) % 3];
            r[TailElim] = words3[(n / 2) % 3];
            r[ShowAlias] = words3[(n / 5) % 3];
            r[VoiceMode] = voices[n % 4];
        }
        // Every third channel has no alias. The others take 1 to 6 characters starting at n modulo
        // the set's size; trimming drops the space, and mid stops at the end of the set.
        if (n % 3 != 0)
            r[Alias] = aliasCharacters.mid(n % aliasCharacters.size(), 1 + n % 6).trimmed();
        config.setChannel(n, r);
    }

    // Band lists are skipped so prepare's selections stay. For example, newValue 0 with 3 entries
    // and odd i selects entry 2.
    for (int i = 0; i < countOf<ListId>(); ++i) {
        const SettingsField &field = listSpec(ListId(i));
        if (field.kind != FieldKind::Band)
            config.setList(ListId(i), (qMax(field.newValue, 0) + 1 + i % 2) % int(field.entries.size()));
    }
    for (int i = 0; i < countOf<SwitchId>(); ++i)
        config.setSwitch(SwitchId(i), !switchSpec(SwitchId(i)).newValue);
    for (int i = 0; i < countOf<NumberId>(); ++i) {
        const SettingsField &field = numberSpec(NumberId(i));
        // A number whose New value is its maximum goes to its minimum; any other goes one
        // increment below its maximum.
        config.setNumber(NumberId(i), field.newValue == field.maximum ? field.minimum : field.maximum - field.increment);
    }
    const QString dtmf = QStringLiteral("0123456789ABCD*#");
    for (int i = 0; i < countOf<TextId>(); ++i) {
        const SettingsField &field = textSpec(TextId(i));
        // Each text is a run of DTMF characters starting at i%4, at most maxLength and at most 3+i
        // long.
        config.setText(TextId(i), dtmf.mid(i % 4, qMin(field.maxLength, 3 + i)));
    }
    // The opening message and password are overwritten with fixed texts, and the password switch
    // is turned on.
    config.setText(TextId::OpenMsgNam, QStringLiteral("K-1 /*"));
    config.setText(TextId::Password, QStringLiteral("902714"));
    config.setSwitch(SwitchId::mimaEnabl, true);
}

// One line per block: the address as four hex digits, the data in hex, the transfer rule, the
// group and an optional step mark.
QString dumpPlan(const WritePlan &plan)
{
    QString dump;
    for (const WriteBlock &b : plan) {
        dump += QStringLiteral("%1 %2 %3 group %4%5\n")
                    .arg(hexNumber(b.address, 4), toHexText(b.data), b.rule == TransferRule::Counted ? "counted" : "strict")
                    .arg(int(b.group))
                    .arg(b.step ? " step" : "");
    }
    return dump;
}

QString dumpChanges(const ConfigChanges &changes)
{
    // Indexed by the change's Kind value, so this order has to follow that enum.
    static const char *const kinds[] = {"list", "switch", "number", "text", "band", "channel"};
    QString dump;
    for (const ConfigChange &c : changes) {
        dump += QStringLiteral("%1 %2 %3 [%4]").arg(kinds[int(c.kind)]).arg(c.id).arg(c.value).arg(c.text);
        if (c.kind == ConfigChange::Kind::Channel) {
            for (const QString &f : c.record.fields)
                dump += QStringLiteral(" [%1]").arg(f);
        }
        dump += QLatin1Char('\n');
    }
    return dump;
}

MemoryImage imageOf(const WritePlan &plan)
{
    // Band limits go in first and the plan's blocks are applied over them.
    MemoryImage image;
    image.setBlock(MemoryMap::BandLimits.address, BandBytes);
    applyWriteBlocks(plan, image);
    return image;
}

// A radio memory no write produces: every byte drawn at random, but the
// frequency digits decimal, so that every block decodes.
MemoryImage randomImage()
{
    // Fixed seed, so the image and its fixture are the same on every run.
    QRandomGenerator random(15);
    QByteArray bytes(MemoryImage::Size, '\0');
    for (char &b : bytes)
        b = char(random.bounded(256));
    for (int n = 1; n <= ChannelCount; ++n) {
        const int record = MemoryMap::channelRecord(n).address;
        // Offsets 0-2 and 4-6 get one decimal digit in each nibble.
        for (int offset : {0, 1, 2, 4, 5, 6})
            bytes[record + offset] = char(random.bounded(10) * 16 + random.bounded(10));
        if (n % 5 == 0)
            bytes[record] = char(0xFF); // an empty channel with data behind its first byte
        if (n % 7 == 0)
            bytes[record + 4] = char(0xFF); // no transmit frequency
    }
    MemoryImage image;
    image.setBlock(0, bytes);
    image.setBlock(MemoryMap::BandLimits.address, BandBytes);
    return image;
}

} // namespace

class CodecFixturesTest : public QObject {
    Q_OBJECT
private slots:
    void writeBlocks_data();
    void writeBlocks();
    void decodedImages_data();
    void decodedImages();

private:
    void compareWithFixture(const QString &name, const QString &actual);
};

void CodecFixturesTest::compareWithFixture(const QString &name, const QString &actual)
{
    const QString path = QStringLiteral(KESTRA_SOURCE_DIR "/tests/model/fixtures/") + name;
    QFile file(path);
    // In record mode the fixture is overwritten and nothing is compared.
    if (qEnvironmentVariableIsSet("KESTRA_RECORD_FIXTURES")) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(actual.toUtf8());
        return;
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList lines = actual.split(QLatin1Char('\n'));
    // Lines are compared before the counts, so a failure names the first differing line rather
    // than only a size.
    for (int i = 0; i < qMin(expected.size(), lines.size()); ++i)
        QCOMPARE(lines[i], expected[i]);
    QCOMPARE(lines.size(), expected.size());
}

void CodecFixturesTest::writeBlocks_data()
{
    QTest::addColumn<QString>("config");
    QTest::newRow("new") << "new";
    QTest::newRow("virtual radio") << "virtual-radio";
    QTest::newRow("every field") << "every-field";
}

void CodecFixturesTest::writeBlocks()
{
    QFETCH(QString, config);
    RadioConfig source;
    prepare(source);
    source.resetToNew();
    if (config == QLatin1String("virtual-radio"))
        QVERIFY(applyImage(VirtualRadio::factoryImage(), source).ok());
    else if (config == QLatin1String("every-field"))
        fillEveryField(source);

    const CodecResult<WritePlan> plan = encodeWriteBlocks(source, firstBandChannel(source));
    QVERIFY(plan.ok());
    compareWithFixture(config + QStringLiteral("-write.txt"), dumpPlan(plan.value));

    // What a read makes of the written radio survives a second write and read.
    // (Not the blocks themselves: a field left empty reads back as a word.)
    const MemoryImage written = imageOf(plan.value);
    RadioConfig readBack;
    prepare(readBack);
    readBack.resetToNew();
    // The password switch is carried over from the source before the written image is read.
    readBack.setSwitch(SwitchId::mimaEnabl, source.isOn(SwitchId::mimaEnabl));
    QVERIFY(applyImage(written, readBack).ok());
    const CodecResult<WritePlan> again = encodeWriteBlocks(readBack, firstBandChannel(readBack));
    QVERIFY(again.ok());
    // Compares what the two reads decoded, not the two plans.
    QCOMPARE(dumpChanges(decodeImage(imageOf(again.value), W).value), dumpChanges(decodeImage(written, W).value));
}

void CodecFixturesTest::decodedImages_data()
{
    QTest::addColumn<QString>("image");
    QTest::newRow("virtual radio") << "virtual-radio";
    QTest::newRow("new") << "new";
    QTest::newRow("every field") << "every-field";
    QTest::newRow("random") << "random";
}

void CodecFixturesTest::decodedImages()
{
    QFETCH(QString, image);
    MemoryImage memory;
    if (image == QLatin1String("virtual-radio")) {
        memory = VirtualRadio::factoryImage();
    } else if (image == QLatin1String("random")) {
        memory = randomImage();
    } else {
        RadioConfig source;
        prepare(source);
        source.resetToNew();
        if (image == QLatin1String("every-field"))
            fillEveryField(source);
        const CodecResult<WritePlan> plan = encodeWriteBlocks(source, firstBandChannel(source));
        QVERIFY(plan.ok());
        memory = imageOf(plan.value);
    }
    const CodecResult<ConfigChanges> changes = decodeImage(memory, W);
    QVERIFY(changes.ok());
    compareWithFixture(image + QStringLiteral("-decoded.txt"), dumpChanges(changes.value));
}

QTEST_GUILESS_MAIN(CodecFixturesTest)
#include "CodecFixtures_test.moc"
