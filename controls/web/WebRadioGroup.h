#pragma once
// A radio group: a framed group with its caption and a radio button per item, laid out in the
// model's columns. A click on an item, or Up and Down (Left and Right) on the focused item, asks
// the model to select that item; the buttons show the model's ItemIndex. The group is one Tab
// stop: its selected item, or the first while none is selected.

#include "WebControl.h"
#include "controls/RadioGroup.h"

namespace controls::web {

class WebRadioGroup : public WebControl {
public:
    WebRadioGroup(TRadioGroup& group, TApplication& application, int parentId);

    // Click (a: the index of the item clicked).
    void KindInput(TWebVerb verb, const std::string& a, const std::string& b) override;

protected:
    void AddState(TJson& state) const override;

private:
    TRadioGroup& group_;
};

}  // namespace controls::web
