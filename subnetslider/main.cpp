// The slider calculator. DESKTOP_ID comes from the build (desktop/CMakeLists.txt).

#include "controls/qt/QtProgram.h"
#include "subnetslider/Startup.h"

int main(int argc, char* argv[]) { return controls::qt::RunProgram(argc, argv, DESKTOP_ID, StartUp); }
