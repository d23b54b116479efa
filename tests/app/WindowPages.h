#pragma once

#include "app/MainWindow.h"

#include <QTabWidget>

// The main window keeps its pages to itself; tests find them among its children.
template <typename Page> Page *pageOf(const MainWindow &window)
{
    return window.findChild<Page *>();
}

inline QTabWidget *pageControl(const MainWindow &window)
{
    return qobject_cast<QTabWidget *>(window.centralWidget());
}
