#pragma once
// A model picture as an SVG element for the page's images and window icons, in the page's
// colours (see WebColor.h).

#include <string>

#include "controls/Picture.h"

namespace controls::web {

// Stretched, it fills whatever box shows it, otherwise it shows at its own size from the top
// left corner.
std::string PictureSvg(const TPicture& picture, bool stretch);

}  // namespace controls::web
