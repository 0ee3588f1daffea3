#pragma once
// What must hold on the slider calculator's main window once a handler has finished, whatever
// the user did before. Worked out here on their own, not with the program's routines.

#include <string>
#include <vector>

#include "Checker.h"
#include "subnetslider/Unit1.h"

namespace fuzz {

// How deeply handlers may nest: a resize raised again by its own correction and the paint it
// ends with; or a class change and the octet or borrowed-bits handler it raises.
inline constexpr int kSliderMostNesting = 4;

// One line for every rule the window breaks; none for a sound window.
std::vector<std::string> SliderViolations(const TSnform& form);
// The same rules, added to a checker.
void CheckSlider(const TSnform& form, Checker& check);
// The window's link, read back, gives the window's own address, class and borrowed bits.
void CheckSliderLink(const TSnform& form, Checker& check);

}  // namespace fuzz
