#pragma once
// Saves what a window shows, once the paints that are due (a layout settling) have run.

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>

inline bool SaveScreenshot(QWidget& window, const QString& path) {
    QEventLoop settling;
    QTimer::singleShot(200, &settling, &QEventLoop::quit);
    settling.exec();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}
