/*
 * A container control that adds only a bevel, kept and replaced as one value.
 */
#pragma once
// A framed area that holds other controls.

#include "Control.h"

namespace controls {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
public:
    using TWinControl::TWinControl;

    TBevelCut BevelInner() const { return bevel_.inner; }
    TBevelCut BevelOuter() const { return bevel_.outer; }
    int BevelWidth() const { return bevel_.width; }
    void SetBevel(TBevelCut inner, TBevelCut outer, int width) {
        // All three parts go through one Assign, so changing several is a single step.
        Assign(bevel_, Bevel{.inner = inner, .outer = outer, .width = width});
    }

private:
    struct Bevel {
        TBevelCut inner, outer;
        int width;
        bool operator==(const Bevel&) const = default;
    };
    // Until set, a panel has a raised outer edge of width 1.
    Bevel bevel_{.inner = TBevelCut::bvNone, .outer = TBevelCut::bvRaised, .width = 1};
};

}  // namespace controls
