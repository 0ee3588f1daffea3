#pragma once
// A check box with a caption. Its State changes raise OnClick, whether code or the user made them.

#include "Control.h"

namespace controls {

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
public:
    using TWinControl::TWinControl;

    TCheckBoxState State() const { return state_; }
    // The current state does nothing; another is stored, shown, and OnClick runs at once.
    void SetState(TCheckBoxState s) {
        if (Assign(state_, s) && OnClick) OnClick(*this);
    }

    // A click by the user: checked becomes unchecked, anything else checked. A disabled box
    // ignores it.
    void Click() {
        if (!Enabled()) return;
        SetState(state_ == TCheckBoxState::cbChecked ? TCheckBoxState::cbUnchecked : TCheckBoxState::cbChecked);
    }

    // Space clicks; the arrow keys move the focus on, as Tab does.
    TKeyResult KeyDown(TKey key, TShiftState shift) override {
        if (key != TKey::vkSpace) return FocusByArrow(key);
        if (shift.Ctrl || shift.Alt) return TKeyResult::krIgnored;
        Click();
        return TKeyResult::krHandled;
    }
    bool TabStop() const override { return true; }

    TNotifyEvent OnClick;

private:
    TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
};

}  // namespace controls
