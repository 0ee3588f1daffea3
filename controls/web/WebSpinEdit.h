#pragma once
// A spin edit as a text field with up and down buttons whose text is the model's. The page
// prevents every change the browser would make to the field itself and reports it instead:
// typed characters go through the model's filter (a refused one beeps), any other edit of the
// text (paste, cut, deletion, an assistive technology setting the value) is handed over as
// the whole new text, and the buttons and the Up and Down keys step. The field then shows
// whatever text the model holds.

#include "WebControl.h"
#include "controls/SpinEdit.h"

namespace controls::web {

class WebSpinEdit : public WebControl {
public:
    WebSpinEdit(TSpinEdit& spin, TApplication& application, int parentId);

    // "type" (a: the characters typed, b: the text they make), "edit" (b: the new text),
    // "step" (a: "1" or "-1"), "blur" (the focus has moved elsewhere in the page).
    void Input(const std::string& type, const std::string& a, const std::string& b) override;

protected:
    void AddState(TJson& state) const override;

private:
    bool Accepts(const std::string& typed) const;

    TSpinEdit& spin_;
};

}  // namespace controls::web
