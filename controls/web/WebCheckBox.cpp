/*
 * Shows a check box's caption and three-way state in the page and hands a click to the model,
 * whose own State decides what is shown next.
 */
#include "WebCheckBox.h"

namespace controls::web {

namespace {

// cbUnchecked leaves the switch for the last return, as would a value outside the enum.
const char* StateName(TCheckBoxState state) {
    switch (state) {
    case TCheckBoxState::cbChecked: return "true";
    case TCheckBoxState::cbGrayed: return "mixed";
    case TCheckBoxState::cbUnchecked: break;
    }
    return "false";
}

}  // namespace

WebCheckBox::WebCheckBox(TCheckBox& box, TApplication& application, int parentId)
    : WebControl(box, application, "checkbox", parentId), box_(box) {}

// The state as aria-checked spells it.
void WebCheckBox::AddState(TJson& state) const {
    state.Add("caption", box_.Caption()).Add("checked", StateName(box_.State()));
}

void WebCheckBox::KindInput(TWebVerb verb, const std::string&, const std::string&) {
    if (verb == TWebVerb::Click) Dispatch([this] { box_.Click(); });
}

}  // namespace controls::web
