/*
 * Brings settings by code and user input together in SetParams, which alone writes the stored
 * triple. Keys become line steps, page steps or jumps to an end, and these, like a dragged thumb,
 * pass UserMoveTo, which drops them while the bar is disabled. Settings by code skip that test.
 */
#include "ScrollBar.h"

#include <algorithm>
#include <stdexcept>

namespace controls {

void TScrollBar::SetParams(int position, int min, int max) {
    if (min > max) throw std::out_of_range("Scroll bar minimum above its maximum");
    const int before = Position();
    const Params clamped{.position = std::clamp(position, min, max), .min = min, .max = max};
    // Position() already reads the new triple here. From 50 in 0..100, a maximum of 80 raises
    // nothing, while a maximum of 40 pulls the position to 40 and raises OnChange.
    if (Assign(params_, clamped) && Position() != before && OnChange) OnChange(*this);
}

void TScrollBar::LineStep(int direction) {
    UserMoveTo(std::int64_t{Position()} + std::int64_t{direction} * smallChange_);
}

void TScrollBar::PageStep(int direction) {
    UserMoveTo(std::int64_t{Position()} + std::int64_t{direction} * largeChange_);
}

void TScrollBar::ScrollToMin() { UserMoveTo(Min()); }

void TScrollBar::ScrollToMax() { UserMoveTo(Max()); }

void TScrollBar::Track(int position) { UserMoveTo(position); }

TKeyResult TScrollBar::KeyDown(TKey key, TShiftState) {
    switch (key) {
    case TKey::vkLeft:
    case TKey::vkUp: LineStep(-1); break;
    case TKey::vkRight:
    case TKey::vkDown: LineStep(1); break;
    case TKey::vkPrior: PageStep(-1); break;
    case TKey::vkNext: PageStep(1); break;
    case TKey::vkHome: ScrollToMin(); break;
    case TKey::vkEnd: ScrollToMax(); break;
    default: return TKeyResult::krIgnored;
    }
    return TKeyResult::krHandled;
}

void TScrollBar::UserMoveTo(std::int64_t position) {
    if (!Enabled()) return;
    // Clamping in 64 bits comes before the cast, so a step past the int limits lands on Min or Max
    // instead of wrapping.
    SetPosition(static_cast<int>(std::clamp<std::int64_t>(position, Min(), Max())));
}

}  // namespace controls
