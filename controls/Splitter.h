#pragma once
// A bar between aligned controls, drawn with the split cursor.

#include "Control.h"

namespace controls {

enum class TCursor { crDefault, crHSplit };

class TSplitter : public TControl {
public:
    using TControl::TControl;

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c) { Assign(cursor_, c); }

private:
    TCursor cursor_ = TCursor::crHSplit;
};

}  // namespace controls
