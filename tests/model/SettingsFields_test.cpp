#include "model/SettingsFields.h"

#include <QSet>
#include <QtTest>

// The settings table is the one place a field is described; these are the
// mistakes a new row can make that the derived layouts would not show.
class SettingsFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void everyFieldHasOneRow();
    void keysAndFileLinesAreDistinct();
};

void SettingsFieldsTest::everyFieldHasOneRow()
{
    QMap<FieldKind, int> rows;
    QSet<QPair<int, int>> ids; // kind and id: a row given another row's id would leave its own id without one
    for (const SettingsField &f : settingsFields()) {
        const FieldKind kind = f.kind == FieldKind::Band ? FieldKind::List : f.kind;
        ++rows[kind];
        QVERIFY2(!ids.contains({int(kind), f.id}), qPrintable(f.key));
        ids.insert({int(kind), f.id});
    }
    QCOMPARE(rows.value(FieldKind::List), countOf<ListId>());
    QCOMPARE(rows.value(FieldKind::Switch), countOf<SwitchId>());
    QCOMPARE(rows.value(FieldKind::Number), countOf<NumberId>());
    QCOMPARE(rows.value(FieldKind::Text), countOf<TextId>());
    for (int i = 0; i < countOf<ListId>(); ++i)
        QCOMPARE(listSpec(ListId(i)).id, i);
    for (int i = 0; i < countOf<SwitchId>(); ++i)
        QCOMPARE(switchSpec(SwitchId(i)).id, i);
    for (int i = 0; i < countOf<NumberId>(); ++i)
        QCOMPARE(numberSpec(NumberId(i)).id, i);
    for (int i = 0; i < countOf<TextId>(); ++i)
        QCOMPARE(textSpec(TextId(i)).id, i);
}

void SettingsFieldsTest::keysAndFileLinesAreDistinct()
{
    QSet<QString> keys;
    QSet<int> lines;
    for (const SettingsField &f : settingsFields()) {
        QVERIFY2(!keys.contains(f.key), qPrintable(f.key));
        keys.insert(f.key);
        if (f.fileLine == 0)
            continue;
        // Line 1 is the header; the channels start after line 68.
        QVERIFY2(f.fileLine >= 2 && f.fileLine <= 68, qPrintable(f.key));
        QVERIFY2(!lines.contains(f.fileLine), qPrintable(f.key));
        lines.insert(f.fileLine);
    }
}

QTEST_GUILESS_MAIN(SettingsFieldsTest)
#include "SettingsFields_test.moc"
