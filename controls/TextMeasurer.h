#pragma once
// How wide a text is in a font. Labels that size themselves ask here; the window binding
// installs a measurer from the real font, tests install one with widths they know.

#include <functional>
#include <string>

#include "Font.h"

namespace controls {

using TTextMeasurer = std::function<int(const std::string& text, const TFont& font)>;

// The width of text in font, from the installed measurer.
int TextWidth(const std::string& text, const TFont& font);
// Installs the measurer TextWidth uses; an empty one brings back FixedPitchTextWidth.
void SetTextMeasurer(TTextMeasurer measurer);

// Installs a measurer for as long as it lives, then puts the one before it back.
class TScopedTextMeasurer {
public:
    explicit TScopedTextMeasurer(TTextMeasurer measurer);
    ~TScopedTextMeasurer();
    TScopedTextMeasurer(const TScopedTextMeasurer&) = delete;
    TScopedTextMeasurer& operator=(const TScopedTextMeasurer&) = delete;

private:
    TTextMeasurer previous_;
};

// The headless default: every character (UTF-8 code point) 6/11 of the font's pixel height
// wide, at least 1 pixel, so widths are deterministic without a display.
int FixedPitchTextWidth(const std::string& text, const TFont& font);

}  // namespace controls
