#pragma once
// What a user can do to the slider calculator, as the fuzz input spells it: one byte for the
// action, then its arguments. SliderScript writes the same spelling, for the seed corpus.

#include <cstdint>

#include "FuzzInput.h"

namespace fuzz {

enum class SliderAction : std::uint8_t {
    LineStep,     // bar, 0 back / 1 on: an arrow button or key
    PageStep,     // bar, 0 back / 1 on: a click in the trough or a page key
    ToMin,        // bar: Home
    ToMax,        // bar: End
    Drag,         // bar, from, to (kDragLow .. kDragHigh): the thumb through every position between
    Jump,         // bar, any position: the thumb let go anywhere
    ClickClass,   // item, -2 .. 4 (only 0 to 2 exist)
    ToggleSubnetted,
    Menu,         // 0 Exit, 1 Help > Subnet Calculator, 2 Help > About
    CloseWindow,  // 0 help, 1 about; then 0 its Close button, 1 its close box
    Resize,       // outer width, outer height, 0 .. kMostWindowSide each
    Paint,
    Count
};

// The scroll bars, numbered as the actions name them.
enum class SliderBar : std::uint8_t { First, Second, Third, Fourth, Borrowed, Count };

inline constexpr int kDragLow = -64;
inline constexpr int kDragHigh = 320;
inline constexpr int kMostWindowSide = 4000;

// Decodes one action and does it through the application, as the window binding would.
void ApplySliderAction(FuzzInput& input);

class SliderScript : public FuzzScript {
public:
    SliderScript& Drag(SliderBar bar, int from, int to) {
        Op(SliderAction::Drag).Below(static_cast<int>(bar)).Int(kDragLow, from).Int(kDragLow, to);
        return *this;
    }
    SliderScript& LineStep(SliderBar bar, bool on) {
        Op(SliderAction::LineStep).Below(static_cast<int>(bar)).Below(on ? 1 : 0);
        return *this;
    }
    SliderScript& ClickClass(int item) {
        Op(SliderAction::ClickClass).Below(item + 2);
        return *this;
    }
    SliderScript& ToggleSubnetted() { return Op(SliderAction::ToggleSubnetted); }
    SliderScript& Menu(int item) {
        Op(SliderAction::Menu).Below(item);
        return *this;
    }
    SliderScript& CloseWindow(int window, int how) {
        Op(SliderAction::CloseWindow).Below(window).Below(how);
        return *this;
    }
    SliderScript& Resize(int width, int height) {
        Op(SliderAction::Resize).Int(0, width).Int(0, height);
        return *this;
    }
    SliderScript& Op(SliderAction action) {
        Below(static_cast<int>(action));
        return *this;
    }
};

}  // namespace fuzz
