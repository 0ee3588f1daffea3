// The desktop's program: Qt's application, the Qt window system under the model, the windows,
// and Qt's event loop. The link is the one argument Qt leaves once it has taken its own
// (-platform and the like); the desktop has no address to keep it in.
#include "controls/Program.h"

#include <QApplication>
#include <QStringList>
#include <cstdlib>

#include "QtFont.h"
#include "QtPlatform.h"
#include "QtWindows.h"
#include "controls/Translation.h"

namespace controls {

int RunProgram(int argc, char* argv[], const TProgram& program) {
    QApplication qtApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(program.desktopId));
    // The language the environment asks for, chosen once before any window is made: the
    // catalogues beside the build's programs, or the install's share/locale.
    const std::string programs = QCoreApplication::applicationDirPath().toStdString();
    UseCatalogueFrom({programs + "/../locale", programs + "/../share/locale"},
                     EnvironmentLanguages([](const char* name) { return std::getenv(name); }), TRANSLATION_DOMAIN);
    qt::UseFacesOfLanguage({programs + "/../fonts", programs + "/../share/subnet-calculator/fonts"});
    qt::QtPlatform platform;
    TApplication application(platform);
    const QStringList arguments = QCoreApplication::arguments();
    program.startUp(application, arguments.size() > 1 ? arguments[1].toStdString() : std::string());
    const auto windows = qt::BuildWindows(application);  // destroyed before the forms they show
    application.Run();
    return 0;
}

}  // namespace controls
