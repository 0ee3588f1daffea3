// The slider calculator. Its one optional argument is a link to apply once it has started
// (Link.h). DESKTOP_ID comes from the build (desktop/CMakeLists.txt).

#include "controls/qt/QtProgram.h"
#include "subnetslider/Startup.h"

int main(int argc, char* argv[]) { return controls::qt::RunProgram(argc, argv, DESKTOP_ID, StartUpWithLink); }
