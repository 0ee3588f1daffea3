#pragma once
// Whether the widgets show what their controls hold: the binding keeps no state of its own, so
// after any input each spin edit, edit, label, scroll bar, check box, radio group and notebook
// shows its control.

#include <memory>
#include <string>
#include <vector>

#include "controls/qt/QtForm.h"

// One line for every widget that shows something else than its control.
std::vector<std::string> ViewMismatches(const std::vector<std::unique_ptr<controls::qt::QtForm>>& windows);
