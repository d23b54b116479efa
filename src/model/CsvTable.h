#pragma once

#include "Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Comma-separated text as spreadsheets and other radio programmers write it:
// fields may be quoted, a quoted field may hold the separator, doubled
// quotes and line breaks; lines end in CR LF, LF or CR.
struct CsvRecord {
    int line = 0; // the line the record starts on, from 1
    QStringList fields;

    // True when the record has no field with any text, such as a blank line
    // or a spreadsheet row of bare separators.
    bool isBlank() const;
};

namespace CsvTable {

// The file's text: UTF-8 (a byte-order mark is dropped) when the bytes are
// valid UTF-8, otherwise GBK, as Chinese editions of spreadsheets save it.
// Fails only when the bytes are neither.
Error decodeText(const QByteArray &bytes, QString *text);

// Splits text into records. Fails, naming the line it starts on, on a quoted
// field that is never closed.
Error parse(QStringView text, QVector<CsvRecord> *records, QChar separator = QLatin1Char(','));

// One record as a line without its line end; fields holding the separator, a
// quote, a line break or surrounding spaces are quoted.
QString line(const QStringList &fields, QChar separator = QLatin1Char(','));

// Every record with CR LF line ends, as UTF-8 bytes.
QByteArray encode(const QVector<QStringList> &records, QChar separator = QLatin1Char(','));

} // namespace CsvTable
