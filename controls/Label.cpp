/*
 * Fits a label's width to its caption, unless AutoSize is off or WordWrap is on.
 */
#include "Label.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "TextMeasurer.h"

namespace controls {

void TLabel::AdjustSize() {
    if (!autoSize_ || wordWrap_) return;
    const int width = TextWidth(Caption(), Font());
    std::int64_t left = Left();
    // Left 100, width 50 and a new width of 80 give left 70, so the right edge stays at 150.
    if (alignment_ == TAlignment::taRightJustify) left += std::int64_t{Width()} - width;
    const std::int64_t lowest = std::numeric_limits<int>::min();
    const std::int64_t highest = std::numeric_limits<int>::max();
    SetBounds(static_cast<int>(std::clamp(left, lowest, highest)), Top(), width, Height());
}

}  // namespace controls
