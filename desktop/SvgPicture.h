#pragma once
// A model picture as an SVG document, so that the scalable icon the desktop shows is drawn from
// the same shapes as the program's own window icon.

#include <string>

#include "controls/Picture.h"

namespace desktop {

// The picture's Width x Height is the SVG's view box; shapes are drawn in order, as the binding
// paints them: filled unless they have a pen, text bold and three quarters of its box high.
std::string ToSvg(const controls::TPicture& picture);

}  // namespace desktop
