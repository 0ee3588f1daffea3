// A check box: the box and its caption. A click on either is the model's Click (Space is the
// model's key); the box shows the model's State.

#include "WebView.h"

#include "controls/Spoken.h"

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

const char* PageKind(const TCheckBox&) { return "checkbox"; }

// The state as aria-checked spells it.
void AddState(const TCheckBox& box, TJson& state) {
    state.Add("caption", box.Caption()).Add("ownName", OwnName(box)).Add("checked", StateName(box.State()));
}

void Input(TCheckBox& box, TWebVerb verb, const std::string&, const std::string&, TApplication& application) {
    if (verb == TWebVerb::Click) application.Dispatch([&] { box.Click(); });
}

}  // namespace controls::web
