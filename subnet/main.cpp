// The program: the Qt window system under the calculator's forms.

#include <QApplication>

#include "controls/qt/QtPlatform.h"
#include "controls/qt/QtWindows.h"
#include "subnet/Startup.h"

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    // Names the desktop entry the windows belong to (desktop/CMakeLists.txt gives the id), so
    // that a Wayland desktop shows them with the program's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_ID));
    controls::qt::QtPlatform platform;
    controls::TApplication application(platform);
    StartUp(application);
    const auto windows = controls::qt::BuildWindows(application);
    application.Run();
    return 0;
}
