#pragma once
// A scroll bar: a position within Min..Max. Every setting, by code or by the user, passes the
// new triple through one step that clamps the position and raises OnChange only when the
// position really moved.

#include <cstdint>

#include "Control.h"

namespace controls {

enum class TScrollBarKind { sbHorizontal, sbVertical };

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
};

}  // namespace controls
