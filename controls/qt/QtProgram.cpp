// The desktop's program: Qt's application, the Qt window system under the model, the windows,
// and Qt's event loop. The link is the one argument Qt leaves once it has taken its own
// (-platform and the like); the desktop has no address to keep it in.
#include "controls/Program.h"

#include <QApplication>
#include <QStringList>

#include "QtPlatform.h"
#include "QtWindows.h"

namespace controls {

int RunProgram(int argc, char* argv[], const TProgram& program) {
    QApplication qtApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(program.desktopId));
    qt::QtPlatform platform;
    TApplication application(platform);
    const QStringList arguments = QCoreApplication::arguments();
    program.startUp(application, arguments.size() > 1 ? arguments[1].toStdString() : std::string());
    const auto windows = qt::BuildWindows(application);  // destroyed before the forms they show
    application.Run();
    return 0;
}

}  // namespace controls
