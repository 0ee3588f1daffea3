#pragma once
// A model picture (a list of shapes) as an SVG element, drawn as the Qt binding paints it: the
// one writer of the page's images and window icons and of the desktop's scalable icon.

#include <string>

#include "Picture.h"

namespace controls {

// A colour as "#rrggbb". Only the binding knows what a system colour is, so it says.
using TSvgColor = std::string (*)(TColor);

// Drawn in the picture's own coordinates and clipped to them; stretched, it fills whatever box
// shows it, otherwise it shows at its own size from the top left corner.
std::string PictureSvg(const TPicture& picture, bool stretch, TSvgColor color);

}  // namespace controls
