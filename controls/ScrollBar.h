#pragma once
// A scroll bar: a position within Min..Max. Every setting, by code or by the user, passes the
// new triple through one step that clamps the position and raises OnChange only when the
// position really moved.

#include <cstdint>

#include "Control.h"

namespace controls {

enum class TScrollBarKind { sbHorizontal, sbVertical };

// The parts along a bar from its start (left or top): an arrow, the trough before the thumb,
// the thumb, the trough after it, the other arrow.
enum class TScrollBarPart { sbNone, sbSubLine, sbSubPage, sbThumb, sbAddPage, sbAddLine };

// Where the parts stand along a bar, in its own pixels: an arrow at each end, the trough
// between them, and the thumb at offset in the trough.
struct TScrollBarLayout {
    int arrow = 0, trough = 0, thumb = 0, offset = 0;
    int Travel() const { return trough - thumb; }
    bool operator==(const TScrollBarLayout&) const = default;
};

// How far a finger reaches along a bar, in the bar's own pixels: the thumb and each arrow take
// at least that much. A view that stretches its arrows otherwise than its trough gives each the
// finger's width by its own scale.
struct TFingerReach {
    double thumb = 0, arrows = 0;
};

// A finger is wider than a bar's parts (kFingerWidth, in the screen's pixels, scaled to the
// bar's for TFingerReach); it means nothing until it has moved kFingerSlop screen pixels or
// been held still for kRepeatDelayMs.
inline constexpr double kFingerWidth = 44;
inline constexpr double kFingerSlop = 8;

class TScrollBar : public TWinControl {
public:
    using TWinControl::TWinControl;

    int Min() const { return params_.min; }
    int Max() const { return params_.max; }
    int Position() const { return params_.position; }
    void SetMin(int v) { SetParams(Position(), v, Max()); }
    void SetMax(int v) { SetParams(Position(), Min(), v); }
    void SetPosition(int v) { SetParams(v, Min(), Max()); }
    // The step every setting goes through. A min above max is refused (std::out_of_range) and
    // changes nothing; otherwise the position is clamped into the range, all three are stored,
    // and then, only if the position moved, OnChange runs at once, nested inside this call.
    void SetParams(int position, int min, int max);

    // How far one user step moves: an arrow, and a click in the trough or a page key.
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int v) { Assign(smallChange_, v); }
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int v) { Assign(largeChange_, v); }

    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind k) { Assign(kind_, k); }

    // User input, as the window binding hands it over. A disabled bar ignores all of it.
    void LineStep(int direction);  // arrow button or arrow key: direction × SmallChange
    void PageStep(int direction);  // click in the trough or page key: direction × LargeChange
    void ScrollToMin();            // Home
    void ScrollToMax();            // End
    void Track(int position);      // the thumb dragged: once for every position it passes

    // The bar's rules for a pointer, in its own pixels along it from its start. The layout of
    // its Width or Height: arrows as long as the bar is wide (at most half its length each), the
    // thumb as long as the page's share of the trough (at least kSmallestThumb, if the trough
    // has room), at the position's share of the trough's rest.
    TScrollBarLayout Layout() const;
    static constexpr int kSmallestThumb = 16;
    // The part at place; with a finger's reach, the thumb first (at an end of its travel it
    // stands beside an arrow and must still be taken), then the arrows, then the trough.
    TScrollBarPart PartAt(double place, TFingerReach reach = {}) const;
    // The position that puts the thumb's start at place: the nearest, within the range.
    int PositionAt(double thumbStart) const;
    // Which way a press in the trough at place pages (-1, 1), or 0 once the thumb covers it.
    int PageTowards(double place) const;

    // A press held on the bar, as the binding hands it over: where the mouse or a finger went
    // down and moves to, along the bar in its own pixels, and for a finger its reach and its
    // place on the screen, (along, across) in the screen's pixels. A mouse's press acts at once:
    // an arrow steps, the trough pages, the thumb is taken. A finger waits until it is clear:
    // moved across the bar it is the page's (which scrolls), moved along it from the thumb it
    // drags, lifted it taps (what a mouse's click does), held still off the thumb it repeats.
    // While Repeating(), the binding calls Repeat() after kRepeatDelayMs and then every
    // kRepeatIntervalMs; an arrow repeats its step, the trough its page until the thumb reaches
    // the press.
    void Press(double place);
    void Touch(double place, TFingerReach reach, double screenAlong, double screenAcross);
    void MoveTo(double place, double screenAlong = 0, double screenAcross = 0);
    void Repeat();
    void Release();
    void Cancel() { Hold({}); }  // the press ended elsewhere (the page scrolled): nothing more
    // The part a press holds down, for a binding that shows it sunken (sbNone for a finger
    // that is not yet clear).
    TScrollBarPart Held() const {
        return press_.kind == PressKind::Step || press_.kind == PressKind::Drag ? press_.part : TScrollBarPart::sbNone;
    }
    bool Repeating() const {
        return press_.kind == PressKind::Step ||
               (press_.kind == PressKind::Finger && press_.part != TScrollBarPart::sbThumb);
    }

    // Both kinds of bar step alike: Left, Up and PageUp towards Min, Right, Down and PageDown
    // towards Max, Home and End to the ends.
    TKeyResult KeyDown(TKey key, TShiftState shift) override;
    bool TabStop() const override { return true; }

    TNotifyEvent OnChange;

protected:
    // A notch away from the user goes a line towards Min, as Up does.
    bool TakesWheel() const override { return true; }
    void WheelNotch(int direction) override { LineStep(-direction); }

private:
    enum class PressKind { None, Step, Drag, Finger, Swipe };
    struct HeldPress {
        PressKind kind = PressKind::None;
        TScrollBarPart part = TScrollBarPart::sbNone;
        double place = 0;     // where it went down, along the bar
        double grab = 0;      // a drag: the place less the thumb's start
        double along = 0, across = 0;  // a finger: where it went down on the screen
    };
    // What a press on part at place does at once: a step, or the thumb taken.
    void Begin(TScrollBarPart part, double place);
    // One step of a held arrow or trough; the press ends once it has none to make.
    void Step();
    void Hold(HeldPress press);

    // Moves by user input; positions beyond int are clamped like any other out of range.
    void UserMoveTo(std::int64_t position);

    // The three that every setting stores together, so that one comparison tells a change.
    struct Params {
        int position, min, max;
        bool operator==(const Params&) const = default;
    };
    Params params_{.position = 0, .min = 0, .max = 100};
    int smallChange_ = 1;
    int largeChange_ = 1;
    TScrollBarKind kind_ = TScrollBarKind::sbHorizontal;
    HeldPress press_;
};

}  // namespace controls
