#pragma once
// An edit box as a text field showing the model's text and selection. A read-only one can be
// selected and copied, never changed (the model refuses the rest).

#include "WebControl.h"
#include "controls/Edit.h"

namespace controls::web {

class WebEdit : public WebControl {
public:
    WebEdit(TEdit& edit, TApplication& application, int parentId);

protected:
    void KindInput(TWebVerb verb, const std::string& a, const std::string& b) override;
    void AddState(TJson& state) const override;

private:
    TEdit& edit_;
};

}  // namespace controls::web
