#pragma once
// The program's start-up: the title, then its three windows, the main window first. Running
// the application afterwards shows the main window.

#include "controls/Application.h"

void StartUp(controls::TApplication& application);
