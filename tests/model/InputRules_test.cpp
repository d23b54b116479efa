/*
 * Tests InputRules for the Digits, Alias and Dtmf character sets. acceptKey returns the character
 * to insert, upper-cased where the set asks for it, or nothing to refuse the key. acceptText
 * applies the same rule to a whole string and refuses the string if any one character fails. For
 * passwordOnLeave, the rows keep only a six-digit entry and give back 480317 for every other
 * entry.
 */
#include "model/InputRules.h"

#include <QtTest>

class InputRulesTest : public QObject {
    Q_OBJECT
private slots:
    void acceptKey_data();
    void acceptKey();
    void aliasRefusesExactlyTheListedCodes();
    void acceptText_data();
    void acceptText();
    void passwordOnLeave_data();
    void passwordOnLeave();
};

// Registers CharSet so it can be a QTest data column.
Q_DECLARE_METATYPE(CharSet)

void InputRulesTest::acceptKey_data()
{
    QTest::addColumn<CharSet>("set");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("accepted"); // empty: refused
    QTest::newRow("digit in password") << CharSet::Digits << "7" << "7";
    QTest::newRow("letter in password") << CharSet::Digits << "a" << "";
    QTest::newRow("space in password") << CharSet::Digits << " " << "";
    // Alias and Dtmf upper-case lower-case letters, while Digits accepts no letter at all.
    QTest::newRow("alias lower case") << CharSet::Alias << "q" << "Q";
    QTest::newRow("alias capital") << CharSet::Alias << "Z" << "Z";
    QTest::newRow("alias underscore") << CharSet::Alias << "_" << "_";
    QTest::newRow("alias comma") << CharSet::Alias << "," << "";
    QTest::newRow("alias exclamation") << CharSet::Alias << "!" << "";
    // Codes up to 255 are judged by the list in aliasRefusesExactlyTheListedCodes; 中, which is
    // beyond one byte, is refused.
    QTest::newRow("alias code 255") << CharSet::Alias << QString(QChar(255)) << QString(QChar(255));
    QTest::newRow("alias beyond one byte") << CharSet::Alias << QStringLiteral("中") << "";
    QTest::newRow("dtmf a") << CharSet::Dtmf << "a" << "A";
    QTest::newRow("dtmf d") << CharSet::Dtmf << "d" << "D";
    QTest::newRow("dtmf D") << CharSet::Dtmf << "D" << "D";
    // Dtmf accepts A to D in either case, but not E.
    QTest::newRow("dtmf e") << CharSet::Dtmf << "e" << "";
    QTest::newRow("dtmf E") << CharSet::Dtmf << "E" << "";
    QTest::newRow("dtmf star") << CharSet::Dtmf << "*" << "*";
    QTest::newRow("dtmf hash") << CharSet::Dtmf << "#" << "#";
    QTest::newRow("dtmf 0") << CharSet::Dtmf << "0" << "0";
    QTest::newRow("dtmf plus") << CharSet::Dtmf << "+" << "";
}

void InputRulesTest::acceptKey()
{
    QFETCH(CharSet, set);
    QFETCH(QString, typed);
    QFETCH(QString, accepted);
    const std::optional<QChar> got = InputRules::acceptKey(set, typed.at(0));
    // A refused key becomes an empty string to match the empty expected column.
    QCOMPARE(got ? QString(*got) : QString(), accepted);
}

void InputRulesTest::aliasRefusesExactlyTheListedCodes()
{
    // Refused codes are 33–41, the comma 44, 58–64, 91–94, 96 and 123–126. Accepted codes are
    // therefore space, * + - . /, digits, letters, underscore and every code from 127 to 255.
    auto refused = [](int c) {
        return (c >= 33 && c <= 41) || c == 44 || (c >= 58 && c <= 64) || (c >= 91 && c <= 94) || c == 96
            || (c >= 123 && c <= 126);
    };
    // Codes below the space are outside this check.
    for (int code = 32; code <= 255; ++code) {
        const bool accepted = InputRules::acceptKey(CharSet::Alias, QChar(code)).has_value();
        QVERIFY2(accepted != refused(code), qPrintable(QString::number(code)));
    }
}

void InputRulesTest::acceptText_data()
{
    QTest::addColumn<CharSet>("set");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("accepted");
    QTest::newRow("dtmf mixed case") << CharSet::Dtmf << "a1b*#c" << true << "A1B*#C";
    // One bad character refuses the whole text rather than being dropped from it.
    QTest::newRow("dtmf one bad character") << CharSet::Dtmf << "12e4" << false << "";
    QTest::newRow("empty") << CharSet::Dtmf << "" << true << "";
    // Alias upper-cases the letters and keeps - and ., which lie outside the refused ranges.
    QTest::newRow("alias upper-cased") << CharSet::Alias << "ab-1." << true << "AB-1.";
    QTest::newRow("alias with comma") << CharSet::Alias << "a,b" << false << "";
    QTest::newRow("password digits") << CharSet::Digits << "480317" << true << "480317";
}

void InputRulesTest::acceptText()
{
    QFETCH(CharSet, set);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, accepted);
    const std::optional<QString> got = InputRules::acceptText(set, text);
    QCOMPARE(got.has_value(), ok);
    if (ok)
        QCOMPARE(*got, accepted);
}

void InputRulesTest::passwordOnLeave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("two digits") << "12" << "480317";
    QTest::newRow("empty") << "" << "480317";
    QTest::newRow("five digits") << "12345" << "480317";
    QTest::newRow("six digits") << "123456" << "123456";
    QTest::newRow("seven digits") << "1234567" << "480317";
}

void InputRulesTest::passwordOnLeave()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(InputRules::passwordOnLeave(typed), kept);
}

QTEST_GUILESS_MAIN(InputRulesTest)
#include "InputRules_test.moc"
