#include "TextMeasurer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace controls {

namespace {

TTextMeasurer& Installed() {
    static TTextMeasurer measurer;
    return measurer;
}

}  // namespace

int TextWidth(const std::string& text, const TFont& font) {
    // No text has no width in any font; the window system need not be asked.
    if (text.empty()) return 0;
    const TTextMeasurer& m = Installed();
    // A width below nothing makes no sense to a layout: it is read as 0.
    return std::max(0, m ? m(text, font) : FixedPitchTextWidth(text, font));
}

void SetTextMeasurer(TTextMeasurer measurer) { Installed() = std::move(measurer); }

TScopedTextMeasurer::TScopedTextMeasurer(TTextMeasurer measurer) : previous_(std::move(Installed())) {
    Installed() = std::move(measurer);
}

TScopedTextMeasurer::~TScopedTextMeasurer() { Installed() = std::move(previous_); }

int FixedPitchTextWidth(const std::string& text, const TFont& font) {
    // Continuation bytes of UTF-8 (10xxxxxx) do not start a character.
    const auto chars = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    const std::int64_t height = font.Height < 0 ? -std::int64_t{font.Height} : std::int64_t{font.Height};
    const std::int64_t charWidth = std::max<std::int64_t>(1, height * 6 / 11);
    const std::int64_t limit = std::numeric_limits<int>::max();
    return static_cast<int>(chars > limit / charWidth ? limit : chars * charWidth);
}

}  // namespace controls
