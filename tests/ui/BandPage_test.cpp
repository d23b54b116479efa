/*
 * Tests that BandPage's range lists follow RadioConfig as entries are added and selected, and that
 * picking a range in the band 1 receive list or in either band 2 list rewrites the config's
 * caption.
 */
#include "model/RadioConfig.h"
#include "ui/BandPage.h"

#include <QComboBox>
#include <QtTest>

class BandPageTest : public QObject {
    Q_OBJECT
private slots:
    void rangeListsGrowAtRunTime();
    void pickingARangeDrivesTheCaption_data();
    void pickingARangeDrivesTheCaption();
};

// A fresh config gives empty lists with no selection. selectOrAppend adds and selects an unknown
// range, while a known range only moves the selection, so the count stays at 2.
void BandPageTest::rangeListsGrowAtRunTime()
{
    RadioConfig config;
    BandPage page(config);
    auto *band2Rx = page.findChild<QComboBox *>(QStringLiteral("BAND_Rx1"));
    QVERIFY(band2Rx);
    QCOMPARE(band2Rx->count(), 0);
    QCOMPARE(band2Rx->currentIndex(), -1);

    config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("400-470MHz"));
    config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("136-174MHz")); // a file brings a new range
    QCOMPARE(band2Rx->count(), 2);
    QCOMPARE(band2Rx->currentText(), QStringLiteral("136-174MHz"));
    config.selectOrAppend(ListId::BAND_Rx1, QStringLiteral("400-470MHz"));
    QCOMPARE(band2Rx->count(), 2);
    QCOMPARE(band2Rx->currentIndex(), 0);
}

void BandPageTest::pickingARangeDrivesTheCaption_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("caption");
    QTest::newRow("band 1 receive") << "BAND_Rx" << "ORT-Kestra    [136-174MHz]";
    // Band 1 receive has no selection: the brackets stay empty.
    QTest::newRow("band 2 receive") << "BAND_Rx1" << "ORT-Kestra    []";
    QTest::newRow("band 2 transmit") << "BAND_Tx1" << "ORT-Kestra    []";
    QTest::newRow("band 1 transmit leaves it") << "BAND_Tx" << "ORT-Kestra";
}

// Index 1 picks 136-174MHz. The caption then shows the band 1 receive selection in brackets, which
// are left empty while that list has none, and a pick in the band 1 transmit list leaves the
// caption unchanged.
void BandPageTest::pickingARangeDrivesTheCaption()
{
    QFETCH(QString, list);
    QFETCH(QString, caption);
    RadioConfig config;
    // Entries without a selection, as a settings file with stored position -1 leaves them.
    for (ListId id : {ListId::BAND_Rx, ListId::BAND_Tx, ListId::BAND_Rx1, ListId::BAND_Tx1})
        config.setListEntries(id, {QStringLiteral("400-470MHz"), QStringLiteral("136-174MHz")});
    BandPage page(config);
    QCOMPARE(config.caption(), QStringLiteral("ORT-Kestra"));

    page.findChild<QComboBox *>(list)->setCurrentIndex(1);
    QCOMPARE(config.caption(), caption);
}

QTEST_MAIN(BandPageTest)
#include "BandPage_test.moc"
