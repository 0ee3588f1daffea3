// The slider calculator. Its one optional argument is a link to apply once it has started
// (Link.h). DESKTOP_ID comes from the build (desktop/CMakeLists.txt).

#include <QCoreApplication>
#include <QStringList>

#include "controls/qt/QtProgram.h"
#include "subnetslider/Startup.h"

namespace {

// Read once Qt has taken out the options that are its own (-platform and the like).
void StartUpFromArguments(controls::TApplication& application) {
    const QStringList arguments = QCoreApplication::arguments();
    StartUpWithLink(application, arguments.size() > 1 ? arguments[1].toStdString() : std::string());
}

}  // namespace

int main(int argc, char* argv[]) { return controls::qt::RunProgram(argc, argv, DESKTOP_ID, StartUpFromArguments); }
