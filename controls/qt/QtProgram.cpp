#include "QtProgram.h"

#include <QApplication>

#include "QtPlatform.h"
#include "QtWindows.h"

namespace controls::qt {

int RunProgram(int argc, char* argv[], const char* desktopId, void (*startUp)(TApplication&)) {
    QApplication qtApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopId));
    QtPlatform platform;
    TApplication application(platform);
    startUp(application);
    const auto windows = BuildWindows(application);  // destroyed before the forms they show
    application.Run();
    return 0;
}

}  // namespace controls::qt
