#pragma once
// Model fonts as Qt fonts. The designs name Windows fonts; start-up maps them to metric
// compatible ones that the desktop has.

#include <QFont>
#include <string>
#include <vector>

#include "controls/Font.h"

namespace controls::qt {

void InstallFontSubstitutes();
// The faces the build makes for a language's own characters (the Chinese catalogue's CJK face,
// SubnetSansSC-Regular.otf), from the first of the directories that has them, when that language
// is the one shown: every font then falls back on them before the system's faces.
void UseFacesOfLanguage(const std::vector<std::string>& fontDirs);
// A negative height is the character height in pixels; a positive one the cell height, which
// is taken as the pixel size too (the designs only use negative heights).
QFont ToQFont(const TFont& font);
// How wide a text is in a font on this desktop: the measurer that self-sizing labels ask.
int MeasureText(const std::string& text, const TFont& font);

}  // namespace controls::qt
