#pragma once
// The program's start-up: the title, then its three forms, the main window first.

#include "controls/Application.h"

void StartUp(controls::TApplication& application);
