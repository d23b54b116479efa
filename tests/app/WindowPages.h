#pragma once

#include "app/MainWindow.h"
#include "ui/WritePreviewDialog.h"

#include <QPushButton>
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

// A write to a radio whose content the session knows first shows what it
// changes. Tests of other things write on: true when a preview was answered.
inline bool writeThroughPreview(const MainWindow &window)
{
    for (WritePreviewDialog *preview : window.findChildren<WritePreviewDialog *>()) {
        if (preview->isVisible() && preview->acceptButton()) {
            preview->acceptButton()->click();
            return true;
        }
    }
    return false;
}
