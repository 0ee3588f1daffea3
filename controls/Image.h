#pragma once
// A picture on a form.

#include "Control.h"
#include "Picture.h"

namespace controls {

class TImage : public TControl {
public:
    using TControl::TControl;

    const TPicture& Picture() const { return picture_; }
    void SetPicture(TPicture p) { Assign(picture_, std::move(p)); }

    // A stretched picture fills the control; otherwise it shows at its own size.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { Assign(stretch_, v); }

private:
    TPicture picture_;
    bool stretch_ = false;
};

}  // namespace controls
