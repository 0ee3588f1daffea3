#pragma once
// The start-up of the program a player binary is linked with: subnet's or subnetslider's, which
// both name it so.

#include "controls/Application.h"

void StartUp(controls::TApplication& application);
