// The program: the Qt window system under the slider calculator's three windows.

#include <QApplication>

#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"
#include "subnetslider/Startup.h"

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    controls::qt::QtPlatform platform;
    controls::TApplication application(platform);
    StartUp(application);
    const auto windows = controls::qt::BuildWindows(application);
    application.Run();
    return 0;
}
