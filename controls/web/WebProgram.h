#pragma once
// A program's main() in the page: the page's window system under the model, the program's
// forms from its start-up, their views, and start-up's end. The browser then runs the events;
// the program lives until the page starts it again (a new instance) or goes.

#include "controls/Application.h"

namespace controls::web {

int RunProgram(void (*startUp)(TApplication&));

}  // namespace controls::web
