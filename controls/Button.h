#pragma once
// Push buttons: a caption and a click handler. TBitBtn adds the stock kinds of a dialog.

#include "Control.h"

namespace controls {

class TButton : public TWinControl {
public:
    using TWinControl::TWinControl;


    // The default button of a dialog is pressed by Enter.
    bool Default() const { return default_; }
    void SetDefault(bool v) {
        if (v == default_) return;
        default_ = v;
        Changed();
    }

    // A click by the user or by code: runs OnClick at once.
    void Click() {
        if (OnClick) OnClick(*this);
    }

    TNotifyEvent OnClick;

private:
    bool default_ = false;
};

enum class TBitBtnKind { bkCustom, bkOK };

class TBitBtn : public TButton {
public:
    using TButton::TButton;

    TBitBtnKind Kind() const { return kind_; }
    // bkOK: caption "OK" and the dialog's default button.
    void SetKind(TBitBtnKind k) {
        kind_ = k;
        if (k == TBitBtnKind::bkOK) {
            SetCaption("OK");
            SetDefault(true);
        }
        Changed();
    }

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

}  // namespace controls
