#pragma once
// A model picture as an SVG document, so that the scalable icon the desktop shows is drawn from
// the same shapes as the program's own window icon.

#include <string>

#include "controls/Picture.h"

namespace desktop {

// The picture at its own size (controls/PictureSvg.h), with the system colours of the Qt
// palette the icon's PNGs are painted with, so that every size of the icon looks alike. Needs
// the QGuiApplication that painting them needs.
std::string ToSvg(const controls::TPicture& picture);

}  // namespace desktop
