#pragma once
// Model fonts as Qt fonts. The designs name Windows fonts; start-up maps them to metric
// compatible ones that the desktop has.

#include <QFont>
#include <string>

#include "controls/Font.h"

namespace controls::qt {

void InstallFontSubstitutes();
// A negative height is the character height in pixels; a positive one the cell height, which
// is taken as the pixel size too (the designs only use negative heights).
QFont ToQFont(const TFont& font);
// How wide a text is in a font on this desktop: the measurer that self-sizing labels ask.
int MeasureText(const std::string& text, const TFont& font);

}  // namespace controls::qt
