#pragma once
// The program a player binary is linked with, subnet's or subnetslider's: its start-up, which
// both name so, and its link, as each program's main() hands them to the binding
// (SubnetProgram.cpp, SliderProgram.cpp).

#include <string>
#include <string_view>

#include "controls/Application.h"

void StartUp(controls::TApplication& application);

namespace parity {

// The link of what the windows show, which the page keeps in its address.
std::string ProgramLink();
// A link given while the program runs, applied as the user's input.
void ApplyProgramLink(std::string_view link);

}  // namespace parity
