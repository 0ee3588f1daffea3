#pragma once
// A bar between aligned controls, drawn with the split cursor.

#include "Control.h"

namespace controls {

enum class TCursor { crDefault, crHSplit };

class TSplitter : public TControl {
public:
    using TControl::TControl;

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c) {
        if (c == cursor_) return;
        cursor_ = c;
        Changed();
    }

private:
    TCursor cursor_ = TCursor::crHSplit;
};

}  // namespace controls
