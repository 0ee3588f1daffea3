#pragma once
// The program's start-up: the title, then its three windows, the main window first. Running
// the application afterwards shows the main window.

#include <string>

#include "controls/Application.h"

void StartUp(controls::TApplication& application);
// The same, and once the main window has shown, the link (see Link.h) applied as the user's
// first input; an empty link applies nothing.
void StartUpWithLink(controls::TApplication& application, std::string link);
