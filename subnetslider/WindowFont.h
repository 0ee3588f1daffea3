#pragma once
// The font of all three windows of the program.

#include "controls/Font.h"

// MS Sans Serif at 8 points, in the window text colour, regular.
inline controls::TFont WindowFont() {
    return {.Name = "MS Sans Serif", .Height = -11, .Bold = false, .Color = controls::clWindowText};
}
