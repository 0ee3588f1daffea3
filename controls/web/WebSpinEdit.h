#pragma once
// A spin edit as a text field with up and down buttons, showing the model's text and
// selection. The page prevents every change the browser would make to the field itself and
// reports it instead (see WebTextInput.h); the buttons and the wheel step.

#include "WebControl.h"
#include "controls/SpinEdit.h"

namespace controls::web {

class WebSpinEdit : public WebControl {
public:
    WebSpinEdit(TSpinEdit& spin, TApplication& application, int parentId);

protected:
    // The text field's verbs, and Step (a: "1" or "-1").
    void KindInput(TWebVerb verb, const std::string& a, const std::string& b) override;
    void AddState(TJson& state) const override;

private:
    TSpinEdit& spin_;
};

}  // namespace controls::web
