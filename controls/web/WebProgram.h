#pragma once
// A program's main() in the page: the page's window system under the model, the program's
// forms from its start-up, their views, and start-up's end. The browser then runs the events;
// the program lives until the page starts it again (a new instance) or goes.

#include <string>

#include "controls/Application.h"

namespace controls::web {

// startUp makes the forms; it is given the program's one optional argument (empty for none),
// which the page passes as the module's argument.
int RunProgram(int argc, char* argv[], void (*startUp)(TApplication&, std::string argument));

}  // namespace controls::web
