// A program's start-up up to its first frame, then the end: what the start-up benchmark times
// and measures. Built once per program, each with that program's StartUp.

#include <QApplication>

#include "FirstFrame.h"
#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"

void StartUp(controls::TApplication& application);

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    controls::qt::QtPlatform platform;
    controls::TApplication application(platform);
    StartUp(application);
    const auto windows = controls::qt::BuildWindows(application);
    application.MainForm()->Show();
    bench::ReportFirstFrame(*windows.front());
    return 0;
}
