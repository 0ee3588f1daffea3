#pragma once
// A check box: the box and its caption. A click on either, or Space while it has the focus,
// is the model's Click; the box shows the model's State.

#include "WebControl.h"
#include "controls/CheckBox.h"

namespace controls::web {

class WebCheckBox : public WebControl {
public:
    WebCheckBox(TCheckBox& box, TApplication& application, int parentId);

    // Click.
    void KindInput(TWebVerb verb, const std::string& a, const std::string& b) override;

protected:
    void AddState(TJson& state) const override;

private:
    TCheckBox& box_;
};

}  // namespace controls::web
