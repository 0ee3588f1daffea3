/*
 * Puts an XML declaration before the picture's SVG markup and resolves its colours through Qt.
 */
#include "SvgPicture.h"

#include "controls/PictureSvg.h"
#include "controls/qt/QtColor.h"

namespace desktop {

namespace {

// name() spells a colour as #rrggbb, without its alpha.
std::string QtPaletteColor(controls::TColor color) { return controls::qt::ToQColor(color).name().toStdString(); }

}  // namespace

std::string ToSvg(const controls::TPicture& picture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + controls::PictureSvg(picture, false, QtPaletteColor) + "\n";
}

}  // namespace desktop
