#pragma once
// Model fonts as CSS fonts. The designs name Windows fonts; the site brings metric compatible
// ones as web fonts, so "MS Sans Serif" and "System" show in Liberation Sans and "Courier New"
// in Liberation Mono, as on the desktop (the site's subsets of them, Subnet Sans and Mono).

#include <string>

#include "controls/Font.h"

namespace controls::web {

// The CSS font shorthand: weight, pixel size and family, e.g. bold 11px "Subnet Sans".
// A negative height is the character height in pixels; a positive one is taken as the pixel
// size too (the designs only use negative heights).
std::string CssFont(const TFont& font);
// How wide a text is in a font in the page: the measurer that self-sizing labels ask.
int MeasureText(const std::string& text, const TFont& font);

}  // namespace controls::web
