/*
 * Runs a program from start to exit; the Qt application, platform, model and windows are made in
 * that order, each resting on earlier ones, and destroyed in reverse.
 */
#include "QtProgram.h"

#include <QApplication>
#include <QStringList>

#include "QtPlatform.h"
#include "QtWindows.h"

namespace controls::qt {

int RunProgram(int argc, char* argv[], const char* desktopId, void (*startUp)(TApplication&, std::string argument)) {
    QApplication qtApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopId));
    QtPlatform platform;
    TApplication application(platform);
    const QStringList arguments = QCoreApplication::arguments();
    // Index 0 is the program's own name; arguments past index 1 are ignored.
    startUp(application, arguments.size() > 1 ? arguments[1].toStdString() : std::string());
    const auto windows = BuildWindows(application);  // destroyed before the forms they show
    application.Run();
    return 0;
}

}  // namespace controls::qt
