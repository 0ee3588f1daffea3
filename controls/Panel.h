#pragma once
// A framed area that holds other controls.

#include "Control.h"

namespace controls {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
public:
    using TWinControl::TWinControl;

    TBevelCut BevelInner() const { return inner_; }
    TBevelCut BevelOuter() const { return outer_; }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevel(TBevelCut inner, TBevelCut outer, int width) {
        inner_ = inner;
        outer_ = outer;
        bevelWidth_ = width;
        Changed();
    }


private:
    TBevelCut inner_ = TBevelCut::bvNone;
    TBevelCut outer_ = TBevelCut::bvRaised;
    int bevelWidth_ = 1;
};

}  // namespace controls
