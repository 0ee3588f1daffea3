#pragma once
// A font as a window description names it. A negative height is the character height in
// pixels, as the designs give it.

#include <string>

#include "Color.h"

namespace controls {

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    bool Bold = false;
    TColor Color = clWindowText;

    bool operator==(const TFont&) const = default;
};

}  // namespace controls
