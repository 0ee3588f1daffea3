#pragma once
// An edit box as a text field showing the model's text. A read-only one can be selected and
// copied, never changed; an editable one hands every change to the model as the new text.

#include "WebControl.h"
#include "controls/Edit.h"

namespace controls::web {

class WebEdit : public WebControl {
public:
    WebEdit(TEdit& edit, TApplication& application, int parentId);

    // "type" and "edit" (b: the new text), unless the edit is read-only.
    void Input(const std::string& type, const std::string& a, const std::string& b) override;

protected:
    void AddState(TJson& state) const override;

private:
    TEdit& edit_;
};

}  // namespace controls::web
