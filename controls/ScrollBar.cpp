#include "ScrollBar.h"

#include <algorithm>
#include <stdexcept>

namespace controls {

void TScrollBar::SetParams(int position, int min, int max) {
    if (min > max) throw std::out_of_range("Scroll bar minimum above its maximum");
    const int clamped = std::clamp(position, min, max);
    if (clamped == position_ && min == min_ && max == max_) return;
    const bool moved = clamped != position_;
    min_ = min;
    max_ = max;
    position_ = clamped;
    Changed();
    if (moved && OnChange) OnChange(*this);
}

void TScrollBar::LineStep(int direction) {
    UserMoveTo(std::int64_t{position_} + std::int64_t{direction} * smallChange_);
}

void TScrollBar::PageStep(int direction) {
    UserMoveTo(std::int64_t{position_} + std::int64_t{direction} * largeChange_);
}

void TScrollBar::ScrollToMin() { UserMoveTo(min_); }

void TScrollBar::ScrollToMax() { UserMoveTo(max_); }

void TScrollBar::Track(int position) { UserMoveTo(position); }

void TScrollBar::UserMoveTo(std::int64_t position) {
    if (!Enabled()) return;
    SetPosition(static_cast<int>(std::clamp<std::int64_t>(position, min_, max_)));
}

}  // namespace controls
