#pragma once
// A push button; a click or Space on it runs the model's click (Enter and Escape are keys of
// the model, which presses the button itself).

#include "WebControl.h"
#include "controls/Button.h"

namespace controls::web {

class WebButton : public WebControl {
public:
    WebButton(TButton& button, TApplication& application, int parentId);

    // Click.
    void KindInput(TWebVerb verb, const std::string& a, const std::string& b) override;

protected:
    void AddState(TJson& state) const override;

private:
    TButton& button_;
};

}  // namespace controls::web
