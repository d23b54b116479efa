/*
 * Tests openConfigFile and configFileKind, which open either a raw memory image or a channel file.
 * The first test decodes a modified factory image into a configuration and writes it as an image
 * or as a channel file under various names. It then checks that the kind is told from the content
 * and that opening yields the same channel-file lines. The second test writes broken or absent
 * files. It checks the error code, that the message starts with the path and holds a detail, and
 * that the configuration's channel-file lines are unchanged.
 */
#include "../support/TestFiles.h"
#include "file/ChannelFile.h"
#include "file/ConfigFile.h"
#include "link/VirtualRadio.h"
#include "model/ImageDecoder.h"
#include "model/RadioConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// As the programs start: the built-in words and one band.
void startUp(RadioConfig &config)
{
    config.setValueTexts(ValueTexts::simplifiedChinese());
    // Each of the four band lists gets 400-470MHz selected. Every configuration compared later
    // starts this way, so only the file's effect can differ.
    for (ListId band : {ListId::BAND_Rx, ListId::BAND_Tx, ListId::BAND_Rx1, ListId::BAND_Tx1})
        config.selectOrAppend(band, QStringLiteral("400-470MHz"));
}

// The factory radio with channel 1 copied into channel 150, alias and all.
MemoryImage radioImage()
{
    MemoryImage image = VirtualRadio::factoryImage();
    // Channel n's 16-byte record sits at 0x0300 + 16 * n. Channel 1's record at 0x0310 is
    // therefore copied to 0x0300 + 2400 = 0x0C60 for channel 150.
    image.setBlock(0x0300 + 16 * 150, image.block(0x0310, 16));
    // Aliases are 8 bytes at 0x1600 + 8 * n, so channel 1's alias at 0x1608 goes to 0x1600 + 1200
    // = 0x1AB0.
    image.setBlock(0x1600 + 8 * 150, image.block(0x1608, 8));
    return image;
}

// The factory radio with a receive frequency that is no number.
MemoryImage undecodableImage()
{
    MemoryImage image = VirtualRadio::factoryImage();
    // Overwrites the first four bytes of channel 1's record. The refusal row expects the error to
    // name block 0310 and channel 001.
    image.setBlock(0x0310, QByteArray::fromHex("0A0A0A0A"));
    return image;
}

} // namespace

class ConfigFileTest : public QObject {
    Q_OBJECT
private slots:
    void opensWhatTheFileHolds_data();
    void opensWhatTheFileHolds();
    void refusesAndChangesNothing_data();
    void refusesAndChangesNothing();
};

// An image is decoded as a read of the same radio is; a channel file is
// known by its header, whatever its name.
void ConfigFileTest::opensWhatTheFileHolds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asImage"); // written as an image, else as the image's channel file
    QTest::addColumn<int>("kind");
    QTest::newRow("image") << "radio.img" << true << int(ConfigFileKind::MemoryImage);
    QTest::newRow("image named in capitals") << "RADIO.IMG" << true << int(ConfigFileKind::MemoryImage);
    QTest::newRow("image of another name") << "radio.bin" << true << int(ConfigFileKind::MemoryImage);
    QTest::newRow("channel file") << "radio.t06" << false << int(ConfigFileKind::ChannelFile);
    QTest::newRow("channel file named .img") << "radio.img" << false << int(ConfigFileKind::ChannelFile);
}

void ConfigFileTest::opensWhatTheFileHolds()
{
    QFETCH(QString, name);
    QFETCH(bool, asImage);
    QFETCH(int, kind);
    RadioConfig read;
    startUp(read);
    QVERIFY(applyImage(radioImage(), read).ok());
    // A nonempty channel 150 shows the copied record was decoded, so the later line comparison
    // also covers a channel far beyond the first.
    QVERIFY(!read.channel(150).isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // An image file holds radioImage's raw bytes; otherwise the decoded configuration is saved in
    // channel-file form.
    if (asImage)
        writeFile(path, radioImage().bytes());
    else
        QVERIFY(ChannelFile::save(read, path).ok());
    // The .img row written as a channel file must still be reported as a channel file, so the kind
    // comes from the content, not the extension.
    QCOMPARE(int(configFileKind(path)), kind);
    RadioConfig opened;
    startUp(opened);
    const Error error = openConfigFile(opened, path);
    QVERIFY2(error.ok(), qPrintable(error.text()));
    // Both formats must reproduce the same channels as the direct decode, compared through their
    // channel-file text.
    QCOMPARE(ChannelFile::lines(opened), ChannelFile::lines(read));
}

void ConfigFileTest::refusesAndChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("detail");
    const QByteArray image = VirtualRadio::factoryImage().bytes();
    // Addresses 0000 to 1C3F span 0x1C40 = 7232 bytes, so dropping one byte leaves 7231.
    QTest::newRow("image one byte short") << "short.img" << image.left(image.size() - 1) << int(ErrorCode::FileFormat)
                                          << "a memory image is 7232 bytes (addresses 0000 to 1C3F), this file has 7231";
    QTest::newRow("image one byte long") << "long.img" << image + 'x' << int(ErrorCode::FileFormat) << "this file has more";
    QTest::newRow("empty image") << "empty.img" << QByteArray("") << int(ErrorCode::FileFormat) << "this file has 0";
    QTest::newRow("undecodable image") << "bad.img" << undecodableImage().bytes() << int(ErrorCode::NotDecodable)
                                       << "Block 0310: channel 001";
    QTest::newRow("neither") << "notes.txt" << QByteArray("hello\r\n") << int(ErrorCode::FileFormat) << "line 1";
    QTest::newRow("missing") << "missing.img" << QByteArray() << int(ErrorCode::FileRead) << "";
}

void ConfigFileTest::refusesAndChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QString, detail);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // A null array means no file. QByteArray("") is empty but not null, so the empty-image row
    // writes a zero-byte file while the missing row writes nothing.
    if (!bytes.isNull())
        writeFile(path, bytes);
    RadioConfig config;
    startUp(config);
    // Taken before opening so that a refused file can be shown to have left the configuration as
    // it was.
    const QStringList before = ChannelFile::lines(config);
    const Error error = openConfigFile(config, path);
    QCOMPARE(int(error.code), code);
    // Every refusal, the missing file included, names the path at the start of its text. The
    // missing row's empty detail matches any text.
    QVERIFY2(error.text().startsWith(path), qPrintable(error.text()));
    QVERIFY2(error.text().contains(detail), qPrintable(error.text()));
    QCOMPARE(ChannelFile::lines(config), before);
}

QTEST_GUILESS_MAIN(ConfigFileTest)
#include "ConfigFile_test.moc"
