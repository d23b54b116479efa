#include "app/MainWindow.h"

void MainWindow::openFile() {}

void MainWindow::saveFile() {}
