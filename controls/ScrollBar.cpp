/*
 * Keeps a scroll bar's position within its range and turns keys, mouse presses and finger touches
 * into moves, which all pass through UserMoveTo. A press lives in press_ from Press or Touch,
 * through MoveTo and Repeat, to Release. A mouse press becomes a drag or a step at once, while a
 * finger stays undecided until it moves, is held or lifts. Layout gives the geometry that hit
 * testing, dragging and paging share.
 */
#include "ScrollBar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace controls {

// A reversed range throws before anything is stored. OnChange follows the position alone: cutting
// 0..100 at position 80 down to 0..50 moves it to 50 and raises the event, while widening the
// range does not.
void TScrollBar::SetParams(int position, int min, int max) {
    if (min > max) throw std::out_of_range("Scroll bar minimum above its maximum");
    const int before = Position();
    const Params clamped{.position = std::clamp(position, min, max), .min = min, .max = max};
    if (Assign(params_, clamped) && Position() != before && OnChange) OnChange(*this);
}

void TScrollBar::LineStep(int direction) {
    // Worked out in 64 bits, since a step near the end of int's range would overflow before
    // UserMoveTo could clamp it.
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

TScrollBarLayout TScrollBar::Layout() const {
    const bool vertical = kind_ == TScrollBarKind::sbVertical;
    const int length = std::max(0, vertical ? Height() : Width());
    const int across = vertical ? Width() : Height();
    TScrollBarLayout l;
    // On a bar shorter than two full arrows, each takes half the length, so the trough never goes
    // below zero.
    l.arrow = std::clamp(across, 0, length / 2);
    l.trough = length - 2 * l.arrow;
    l.thumb = l.trough;
    // In doubles: a range of the whole of int does not fit one.
    const double range = static_cast<double>(Max()) - Min();
    if (range > 0) {
        const double page = std::max(0, largeChange_);
        // The thumb's share of the trough is page over range plus page: a trough of 168 with both
        // at 100 gives 84.
        const auto proportional = static_cast<int>(std::lround(l.trough * page / (range + page)));
        // The smallest size itself takes at most half the trough, so on a short bar it does not
        // use up the room to move.
        l.thumb = std::min(l.trough, std::max(std::min(kSmallestThumb, l.trough / 2), proportional));
        l.offset = static_cast<int>(std::lround((static_cast<double>(Position()) - Min()) * l.Travel() / range));
    }
    return l;
}

// The thumb is tested first, so its widened reach wins over the arrows. It grows equally at both
// ends: a 20 pixel thumb with a reach of 44 gains 12 on each side.
TScrollBarPart TScrollBar::PartAt(double place, TFingerReach reach) const {
    const TScrollBarLayout l = Layout();
    const double thumbStart = l.arrow + l.offset;
    const double grow = std::max(0.0, (reach.thumb - l.thumb) / 2);
    if (place >= thumbStart - grow && place < thumbStart + l.thumb + grow) return TScrollBarPart::sbThumb;
    if (place < std::max<double>(l.arrow, reach.arrows)) return TScrollBarPart::sbSubLine;
    // Twice the arrow plus the trough is the bar's length, so the reach is measured back from the
    // far end, and the zone is never shorter than the arrow.
    if (place >= std::min<double>(l.arrow + l.trough, 2 * l.arrow + l.trough - reach.arrows))
        return TScrollBarPart::sbAddLine;
    return place < thumbStart ? TScrollBarPart::sbSubPage : TScrollBarPart::sbAddPage;
}

// The inverse of Layout's offset. A thumb with no room to move, or a place that is no number,
// keeps the current position. The clamp comes before the cast, as a drag far past the bar can give
// a value no int holds.
int TScrollBar::PositionAt(double thumbStart) const {
    const TScrollBarLayout l = Layout();
    if (l.Travel() <= 0 || !std::isfinite(thumbStart)) return Position();
    const double range = static_cast<double>(Max()) - Min();
    const double position = Min() + std::floor((thumbStart - l.arrow) * range / l.Travel() + 0.5);
    return static_cast<int>(std::clamp<double>(position, Min(), Max()));
}

int TScrollBar::PageTowards(double place) const {
    const TScrollBarLayout l = Layout();
    const double thumbStart = l.arrow + l.offset;
    if (place >= thumbStart && place < thumbStart + l.thumb) return 0;
    return place < thumbStart ? -1 : 1;
}

void TScrollBar::Press(double place) {
    if (Enabled() && std::isfinite(place)) Begin(PartAt(place), place);
}

void TScrollBar::Touch(double place, TFingerReach reach, double screenAlong, double screenAcross) {
    // One test covers all three, because a sum with an infinite or NaN term is not finite.
    if (!Enabled() || !std::isfinite(place + screenAlong + screenAcross)) return;
    Hold({.kind = PressKind::Finger, .part = PartAt(place, reach), .place = place, .along = screenAlong,
          .across = screenAcross});
}

void TScrollBar::MoveTo(double place, double screenAlong, double screenAcross) {
    // A place that is no number is no move.
    if (!std::isfinite(place + screenAlong + screenAcross)) return;
    if (press_.kind == PressKind::Finger) {
        const double along = screenAlong - press_.along, across = screenAcross - press_.across;
        if (std::max(std::abs(along), std::abs(across)) <= kFingerSlop) return;
        // Across the bar, or along it from anywhere but the thumb, the finger is not the bar's.
        if (press_.part != TScrollBarPart::sbThumb || std::abs(along) <= std::abs(across)) {
            // A swipe is kept as a press that later moves and repeats ignore, until Release clears
            // it.
            Hold({.kind = PressKind::Swipe});
            return;
        }
        // The drag starts from where the finger came down, not from where it is now, so the line
        // below moves the thumb by the whole distance already covered.
        Begin(TScrollBarPart::sbThumb, press_.place);
    }
    if (press_.kind == PressKind::Drag) Track(PositionAt(place - press_.grab));
}

void TScrollBar::Repeat() {
    if (press_.kind == PressKind::Finger) {
        Begin(press_.part, press_.place);  // held still: what a mouse's press there does
    } else if (press_.kind == PressKind::Step) {
        Step();
    }
}

void TScrollBar::Release() {
    // A finger lifted before it meant anything else taps: one step, as a click.
    if (press_.kind == PressKind::Finger) Begin(press_.part, press_.place);
    // A tap's step has already run inside Begin; a tap on the thumb began a drag that ends here
    // without moving.
    Hold({});
}

void TScrollBar::Begin(TScrollBarPart part, double place) {
    if (part == TScrollBarPart::sbThumb) {
        const TScrollBarLayout l = Layout();
        // The grab is how far into the thumb the press fell: with an arrow of 16 and an offset of
        // 30, a press at 50 gives 4, and MoveTo subtracts it so the thumb does not jump to the
        // pointer.
        Hold({.kind = PressKind::Drag, .part = part, .place = place, .grab = place - (l.arrow + l.offset)});
    } else if (part != TScrollBarPart::sbNone) {
        // Must come before Step, which reads the part and place from press_ and may clear the
        // press.
        Hold({.kind = PressKind::Step, .part = part, .place = place});
        Step();
    } else {
        Hold({});
    }
}

void TScrollBar::Step() {
    const int direction =
        press_.part == TScrollBarPart::sbSubLine || press_.part == TScrollBarPart::sbSubPage ? -1 : 1;
    const bool line = press_.part == TScrollBarPart::sbSubLine || press_.part == TScrollBarPart::sbAddLine;
    // The trough pages only towards where it was pressed, and stops once the thumb is there.
    if (!Enabled() || (!line && PageTowards(press_.place) != direction)) {
        Hold({});
    } else if (line) {
        LineStep(direction);
    } else {
        PageStep(direction);
    }
}

// The press is stored before Changed is called, and Changed is skipped when neither answer
// differs, as when an undecided finger turns into a swipe that leaves both alike.
void TScrollBar::Hold(HeldPress press) {
    const bool repeating = Repeating();
    const TScrollBarPart held = Held();
    press_ = press;
    if (Repeating() != repeating || Held() != held) Changed();
}

void TScrollBar::UserMoveTo(std::int64_t position) {
    if (!Enabled()) return;
    // Clamped while still 64 bits wide, so the narrowing cast loses nothing.
    SetPosition(static_cast<int>(std::clamp<std::int64_t>(position, Min(), Max())));
}

}  // namespace controls
