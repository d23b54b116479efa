#include "app/MainWindow.h"

void MainWindow::readRadio() {}

void MainWindow::writeRadio() {}
