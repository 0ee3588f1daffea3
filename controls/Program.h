#pragma once
// A program as a binding runs it, whichever binding the build has (CONTROLS_BINDING): a
// program's main() hands over what it is, and RunProgram makes the window system's
// application, runs start-up, makes the windows and runs the events until the program ends.

#include <string>
#include <string_view>

#include "Application.h"

namespace controls {

struct TProgram {
    // The desktop entry the windows belong to, so that a desktop shows them with the program's
    // name and icon.
    const char* desktopId;
    // Makes the forms; link is the program's one optional argument, applied as the user's first
    // input once the main window has shown (empty for none).
    void (*startUp)(TApplication& application, std::string link);
    // The link of what the windows show, and a link given while the program runs, applied as
    // the user's input: what a page keeps in its address and follows there.
    std::string (*link)();
    void (*applyLink)(std::string_view link);
};

// Defined by each binding (qt/QtProgram.cpp, web/WebProgram.cpp).
int RunProgram(int argc, char* argv[], const TProgram& program);

}  // namespace controls
