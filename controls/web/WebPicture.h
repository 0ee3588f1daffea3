#pragma once
// A model picture (a list of shapes) as an SVG document, for images and window icons.

#include <string>

#include "controls/Picture.h"

namespace controls::web {

// Drawn in the picture's own coordinates; stretched, it fills whatever box shows it, otherwise
// it shows at its own size from the top left corner.
std::string PictureSvg(const TPicture& picture, bool stretch);

}  // namespace controls::web
