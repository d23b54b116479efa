/*
 * Builds the tone text for each list position and looks positions up by text: CTCSS tones as
 * tenths formatted like "63.0", DCS codes as "D" plus three digits plus N or I.
 */
#include "ToneCode.h"

#include <QHash>

namespace {

QString dcsText(int code, QChar polarity)
{
    return QLatin1Char('D') + QString::number(code).rightJustified(3, QLatin1Char('0')) + polarity;
}

// Positions 1..265 by text; position 0 depends on the language.
const QHash<QString, int> &positionsByText()
{
    // Built once on first use with an empty off word; positions 1..265 do not depend on the
    // language, so one table serves every off word.
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> h;
        for (int p = 1; p < ToneCodeCount; ++p)
            h.insert(toneCodeText(p, QString()), p);
        return h;
    }();
    return positions;
}

} // namespace

QString toneCodeText(int position, const QString &offText)
{
    if (position == 0)
        return offText;
    if (position >= 1 && position <= CtcssCount) {
        const int tenths = CtcssTenths[size_t(position - 1)];
        return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    }
    if (position > DcsNormalBase && position <= DcsInvertedBase)
        return dcsText(DcsCodes[size_t(position - DcsNormalBase - 1)], QLatin1Char('N'));
    if (position > DcsInvertedBase && position < ToneCodeCount)
        return dcsText(DcsCodes[size_t(position - DcsInvertedBase - 1)], QLatin1Char('I'));
    return QString();
}

int toneCodePosition(const QString &text, const QString &offText)
{
    // Checked before the table, so the off word of the active language maps to 0.
    if (text == offText)
        return 0;
    return positionsByText().value(text, -1);
}

QStringList toneCodeList(const QString &offText)
{
    QStringList list;
    list.reserve(ToneCodeCount);
    for (int p = 0; p < ToneCodeCount; ++p)
        list << toneCodeText(p, offText);
    return list;
}
