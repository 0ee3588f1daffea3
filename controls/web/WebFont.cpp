#include "WebFont.h"

#include <algorithm>
#include <map>
#include <utility>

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

// A text is measured by the page once per font: labels ask again for the texts they had before
// (an octet stepped back, "00000000" in every binary field), and each asking is a crossing into
// the page's script and a canvas measure. The fonts are loaded before start-up, so a width
// never changes; the memory is let go when it grows past what the programs' texts need.
int MeasureText(const std::string& text, const TFont& font) {
    static std::map<std::pair<std::string, std::string>, int> widths;
    constexpr std::size_t kMostKept = 4096;
    auto key = std::make_pair(CssFont(font), text);
    if (const auto found = widths.find(key); found != widths.end()) return found->second;
    if (widths.size() >= kMostKept) widths.clear();
    const int width = dom::MeasureText(text, key.first);
    widths.emplace(std::move(key), width);
    return width;
}

}  // namespace controls::web
