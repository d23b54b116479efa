#include "app/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORT-Kestra"));
    MainWindow window;
    window.show();
    return app.exec();
}
