#include "file/ProgramIdentity.h"

#include <QCoreApplication>

void setProgramIdentity()
{
    // No organisation name: the window's settings already live under this
    // name alone, and an organisation would move them.
    QCoreApplication::setApplicationName(QStringLiteral("ORT-Kestra"));
}
