// A page's wheel event as a turn of the model: a notched mouse's notches as they are, anything
// else from its delta in its unit; a turn counted in the wrong unit or direction would step a
// field or a bar many times, or the wrong way, for one notch.

#include <gtest/gtest.h>

#include <string>

#include "controls/web/WebWheel.h"

using controls::web::WheelTurn;

TEST(WebWheel, NotchesCountAsTheyAreAndADeltaByItsUnitTowardsTheUser) {
    const struct {
        std::string notches, delta, mode;
        int turn;
    } cases[] = {
        {"120", "-100", "0", 120},   // a mouse's notch away from the user
        {"-240", "200", "0", -240},  // two towards
        {"0", "-100", "0", 120},     // a touchpad's 100 pixels: a notch
        {"0", "50", "0", -60},       // half of one towards the user
        {"0", "-53.333333333333336", "0", 64},
        {"0", "-0.4", "0", 0},  // rounded as the page rounds: half up
        {"0", "0.41666", "0", 0},
        {"30", "-25", "0", 30},   // wheelDelta not a whole notch: the delta counts
        {"0", "-3", "1", 120},    // three lines
        {"0", "1", "2", -120},    // a page
        {"0", "-100", "7", 120},  // a unit the page does not know: pixels
        {"0", "-100", "", 120},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WheelTurn(c.notches, c.delta, c.mode), c.turn) << c.notches << " / " << c.delta << " " << c.mode;
}

TEST(WebWheel, WhatIsNoFiniteNumberTurnsNothingAndATurnIsHeldToAHundredNotches) {
    const struct {
        std::string notches, delta, mode;
        int turn;
    } cases[] = {
        {"", "", "", 0},
        {"x", "-100x", "0", 0},
        {"NaN", "nan", "0", 0},
        {"0", "inf", "0", 0},
        {"0", "-1e300", "0", 12000},
        {"0", "1e300", "2", -12000},
        {"1200000", "0", "0", 12000},
        {"-1200000", "0", "0", -12000},
        {"-99999999999999999999", "0", "0", 0},  // no whole notches, and no delta
    };
    for (const auto& c : cases)
        EXPECT_EQ(WheelTurn(c.notches, c.delta, c.mode), c.turn) << c.notches << " / " << c.delta << " " << c.mode;
}
