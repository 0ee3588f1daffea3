// What the model tells a screen reader beyond names and values: that an empty range has
// nothing to choose.

#include <gtest/gtest.h>

#include "controls/SpinEdit.h"
#include "controls/Spoken.h"

using controls::TSpinEdit;

namespace {

TEST(SpokenRange, AnEmptyRangeIsTheValueAloneAndSaysThereIsNothingToChoose) {
    const struct {
        int min, max;
        const char* text;
        controls::TSpokenRange spoken;
    } cases[] = {
        {1, 0, "0", {0, 0, "nothing to choose"}},  // a choice of subnet before there are subnets
        {1, 0, "5", {5, 5, "nothing to choose"}},  // a number typed there, not yet clamped
        {1, 0, "x", {1, 1, "nothing to choose"}},  // no number reads as MinValue
        {1, 1, "0", {1, 1, ""}},
        {0, 6, "9", {0, 6, ""}},
        {-5, -6, "-5", {-5, -5, "nothing to choose"}},
    };
    for (const auto& c : cases) {
        TSpinEdit spin("Spin");
        spin.SetMinValue(c.min);
        spin.SetMaxValue(c.max);
        spin.SetText(c.text);
        EXPECT_EQ(controls::SpokenRange(spin), c.spoken) << c.min << ".." << c.max << " " << c.text;
    }
}

}  // namespace
