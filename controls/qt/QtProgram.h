#pragma once
// A program's main(): Qt's application, the Qt window system under the model, the program's
// forms from its start-up, their windows, and the event loop until the program ends.

#include <string>

#include "controls/Application.h"

namespace controls::qt {

// desktopId names the desktop entry the windows belong to, so that a Wayland desktop shows
// them with the program's name and icon. startUp makes the forms; it is given the program's one
// optional argument (empty for none), read once Qt has taken out its own (-platform and the like).
int RunProgram(int argc, char* argv[], const char* desktopId, void (*startUp)(TApplication&, std::string argument));

}  // namespace controls::qt
