/*
 * One test checks that a SideKeyPage creates combo boxes for only two key entries (P1 and P2),
 * fills them from the model's lists and writes an index change back to just that entry.
 */
#include "model/RadioConfig.h"
#include "ui/SideKeyPage.h"

#include <QComboBox>
#include <QtTest>

class SideKeyPageTest : public QObject {
    Q_OBJECT
private slots:
    void onlyP1AndP2HaveControls();
};

void SideKeyPageTest::onlyP1AndP2HaveControls()
{
    RadioConfig config;
    SideKeyPage page(config);
    const QList<QComboBox *> boxes = page.findChildren<QComboBox *>();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0)->objectName(), QStringLiteral("Key Assignment4")); // P1
    QCOMPARE(boxes.at(1)->objectName(), QStringLiteral("Key Assignment5")); // P2
    // The box's entry count matches the model list it is bound to.
    QCOMPARE(boxes.at(0)->count(), config.list(ListId::KeyAssignment4).entries.size());

    boxes.at(1)->setCurrentIndex(6);
    QCOMPARE(config.position(ListId::KeyAssignment5), 6);
    // KeyAssignment3 keeps its position 5 while KeyAssignment5 becomes 6.
    QCOMPARE(config.position(ListId::KeyAssignment3), 5); // P4 untouched
}

QTEST_MAIN(SideKeyPageTest)
#include "SideKeyPage_test.moc"
