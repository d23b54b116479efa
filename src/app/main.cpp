#include "app/MainWindow.h"
#include "file/ProgramIdentity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setProgramIdentity();
    // The built-in looks are palettes; this style draws every control from the palette.
    QApplication::setStyle(QStringLiteral("Fusion"));
    MainWindow window;
    window.show();
    return app.exec();
}
