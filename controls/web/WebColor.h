#pragma once
// Model colours as CSS colours; the system colours from the light palette the desktop shows.

#include <string>

#include "controls/Color.h"

namespace controls::web {

std::string CssColor(TColor color);

}  // namespace controls::web
