/*
 * Qt Test cases drive an OptionsPage on a fresh RadioConfig, covering the password check on
 * leaving, the filtering of the power-on message, and the rules that tie some controls to others.
 * Those rules are MR freq. following VFO/MR, Band following Exp Freq., the VOX group following the
 * communication mode, and the EMG box that stays hidden. The Fixture shows and activates the page
 * so key and focus events behave as they do for a user. Its control lookup stops the whole run
 * when a name is missing.
 */
#include "model/RadioConfig.h"
#include "ui/OptionsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

namespace {

struct Fixture {
    RadioConfig config;
    OptionsPage page{config};

    Fixture()
    {
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
    }
    template <typename W> W *control(const char *key) const
    {
        W *w = page.findChild<W *>(QString::fromUtf8(key));
        // qFatal aborts with the missing name instead of letting a null pointer crash later.
        if (!w)
            qFatal("no control %s", key);
        return w;
    }
};

} // namespace

class OptionsPageTest : public QObject {
    Q_OBJECT
private slots:
    void passwordOnLeaving_data();
    void passwordOnLeaving();
    void powerOnMessageTyping_data();
    void powerOnMessageTyping();
    void powerOnMessageCaretStaysAtTheEnd();
    void vfoForcesMrFreq();
    void expFreqOffReturnsToBand1();
    void singleHeadHidesVoxGroup();
    void alarmSwitchIsNeverShown();
};

void OptionsPageTest::passwordOnLeaving_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("kept");
    // Keys go into an emptied field and the text is checked after Tab: fewer than six digits, or
    // none, falls back to "480317", six digits are kept, and letters are refused, so "65a43b21"
    // becomes "654321".
    QTest::newRow("two digits") << "12" << "480317";
    QTest::newRow("emptied") << "" << "480317";
    QTest::newRow("six digits") << "654321" << "654321";
    QTest::newRow("letters refused") << "65a43b21" << "654321";
}

void OptionsPageTest::passwordOnLeaving()
{
    QFETCH(QString, keys);
    QFETCH(QString, kept);
    Fixture f;
    auto *password = f.control<QLineEdit>("Password");
    QVERIFY(!password->isEnabled());
    // The password stays disabled until this check box is clicked, here at (5, 5) inside the box.
    QTest::mouseClick(f.control<QCheckBox>("mima enabl"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(password->isEnabled());

    password->setFocus();
    // Select-all and Backspace empty the field, so the typed keys make up the whole text.
    password->selectAll();
    QTest::keyClick(password, Qt::Key_Backspace);
    QTest::keyClicks(password, keys);
    // Tab moves focus away, which is when the password is checked.
    QTest::keyClick(password, Qt::Key_Tab);
    QVERIFY(!password->hasFocus());
    QCOMPARE(password->text(), kept);
    QCOMPARE(f.config.text(TextId::Password), kept);
}

void OptionsPageTest::powerOnMessageTyping_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // Letters are upper-cased, comma and '!' are refused, at most six characters are kept, and
    // '-', '_' and '.' are accepted.
    QTest::newRow("lower case") << "abc" << "ABC";
    QTest::newRow("comma and exclamation refused") << "a,b!c" << "ABC";
    QTest::newRow("at most six") << "abcdefgh" << "ABCDEF";
    QTest::newRow("alias punctuation") << "a-b_1." << "A-B_1.";
}

void OptionsPageTest::powerOnMessageTyping()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    Fixture f;
    auto *message = f.control<QLineEdit>("OPEN MSG NAM");
    message->setFocus();
    QTest::keyClicks(message, keys);
    QCOMPARE(message->text(), shown);
    QCOMPARE(f.config.text(TextId::OpenMsgNam), shown);
}

void OptionsPageTest::powerOnMessageCaretStaysAtTheEnd()
{
    Fixture f;
    auto *message = f.control<QLineEdit>("OPEN MSG NAM");
    message->setFocus();
    QTest::keyClicks(message, QStringLiteral("ab"));
    // Home moves the caret to the start, yet 'c' still lands at the end, so the text reads "ABC",
    // not "CAB".
    QTest::keyClick(message, Qt::Key_Home);
    QTest::keyClick(message, 'c');
    QCOMPARE(message->text(), QStringLiteral("ABC"));
}

void OptionsPageTest::vfoForcesMrFreq()
{
    Fixture f;
    auto *vfoMr = f.control<QComboBox>("VFO/MR");
    auto *mrFreq = f.control<QComboBox>("MR freq./MR CH");
    QCOMPARE(vfoMr->currentText(), QStringLiteral("VFO"));
    QCOMPARE(mrFreq->currentText(), QStringLiteral("MR freq."));
    // While VFO is chosen, MR freq. is fixed and disabled.
    QVERIFY(!mrFreq->isEnabled());

    vfoMr->setCurrentIndex(0); // "MR"
    QVERIFY(mrFreq->isEnabled());
    QCOMPARE(mrFreq->currentText(), QStringLiteral("MR freq."));
    mrFreq->setCurrentIndex(0); // "MR CH"
    QCOMPARE(f.config.position(ListId::MRfreqMRCH), 0);

    vfoMr->setCurrentIndex(1); // "VFO"
    QCOMPARE(mrFreq->currentText(), QStringLiteral("MR freq."));
    QVERIFY(!mrFreq->isEnabled());
    // Going back to VFO forces position 1 ("MR freq.") and disables the box again, undoing the
    // earlier choice of 0.
    QCOMPARE(f.config.position(ListId::MRfreqMRCH), 1);
}

void OptionsPageTest::expFreqOffReturnsToBand1()
{
    Fixture f;
    auto *expFreq = f.control<QCheckBox>("Exp Freq.");
    auto *band = f.control<QComboBox>("Band");
    // Band is disabled until Exp Freq. is on; index 0 is the second band's entry.
    QVERIFY(!band->isEnabled());
    expFreq->click();
    QVERIFY(band->isEnabled());
    band->setCurrentIndex(0);
    QCOMPARE(band->currentText(), QStringLiteral("频段2"));

    expFreq->click();
    QCOMPARE(band->currentText(), QStringLiteral("频段1"));
    QVERIFY(!band->isEnabled());
    // Turning Exp Freq. off forces position 1 and disables the box.
    QCOMPARE(f.config.position(ListId::Band), 1);
}

void OptionsPageTest::singleHeadHidesVoxGroup()
{
    {
        Fixture f;
        auto *vox = f.control<QGroupBox>("voxGroup");
        QVERIFY(vox->isVisible());
        f.config.setCommMode(CommModeSingleHead);
        QVERIFY(!vox->isVisible());
        // The group is hidden and shown live as the mode changes.
        f.config.setCommMode(CommModeDualHead);
        QVERIFY(vox->isVisible());
    }
    // Single-head restored from the settings before the page exists.
    RadioConfig config;
    // The mode is set before the page exists, so the page must apply it when it is built, not only
    // when the mode changes.
    config.setCommMode(CommModeSingleHead);
    OptionsPage page(config);
    page.show();
    QVERIFY(!page.findChild<QGroupBox *>(QStringLiteral("voxGroup"))->isVisible());
}

void OptionsPageTest::alarmSwitchIsNeverShown()
{
    Fixture f;
    QVERIFY(!f.control<QCheckBox>("EMG")->isVisible());
    // The box stays hidden whatever the EMG switch holds.
    f.config.setSwitch(SwitchId::EMG, false);
    QVERIFY(!f.control<QCheckBox>("EMG")->isVisible());
}

QTEST_MAIN(OptionsPageTest)
#include "OptionsPage_test.moc"
