#include "WebFont.h"

#include <algorithm>

#include "WebDom.h"
#include "WebJson.h"

namespace controls::web {

namespace {

// Keeps absurd heights from asking the browser for glyphs larger than any screen.
constexpr long long kLargestPixelSize = 1024;
// What a font of height 0 gets: the desktop's default size.
constexpr long long kDefaultPixelSize = 12;

std::string Family(const std::string& name) {
    if (name == "MS Sans Serif" || name == "System") return "\"Subnet Sans\"";
    if (name == "Courier New") return "\"Subnet Mono\"";
    // A font the site does not bring: the browser's if it has it, else the sans face.
    return JsonString(name) + ", \"Subnet Sans\"";
}

}  // namespace

std::string CssFont(const TFont& font) {
    // Wide arithmetic: the magnitude of the lowest int does not fit an int.
    const long long height = font.Height;
    const long long size = height == 0 ? kDefaultPixelSize : std::min(height < 0 ? -height : height, kLargestPixelSize);
    return std::string(font.Bold ? "bold " : "") + std::to_string(size) + "px " + Family(font.Name);
}

int MeasureText(const std::string& text, const TFont& font) { return dom::MeasureText(text, CssFont(font)); }

}  // namespace controls::web
