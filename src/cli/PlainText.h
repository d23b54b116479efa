#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QTextStream;

// "1 channel", "3 channels"
QString counted(qsizetype count, const char *noun);

// Rows as columns, each as wide as its longest cell and two spaces apart;
// the last column is not padded. The first row is the heading.
void printColumns(QTextStream &out, const std::vector<QStringList> &rows);
