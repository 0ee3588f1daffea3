/*
 * Combines the text field state and input shared through WebTextInput.h with the spin edit's own
 * value, limits and step.
 */
#include "WebSpinEdit.h"

#include "WebTextInput.h"

namespace controls::web {

WebSpinEdit::WebSpinEdit(TSpinEdit& spin, TApplication& application, int parentId)
    : WebControl(spin, application, "spinedit", parentId), spin_(spin) {}

void WebSpinEdit::AddState(TJson& state) const {
    AddTextState(state, spin_);
    state.Add("value", spin_.Value()).Add("min", spin_.MinValue()).Add("max", spin_.MaxValue());
}

void WebSpinEdit::KindInput(TWebVerb verb, const std::string& a, const std::string& b) {
    // Only Step is handled here; other verbs go to TextInput, which is given the application
    // because this call is not wrapped in Dispatch.
    if (verb == TWebVerb::Step)
        Dispatch([&] { spin_.Step(a == "-1" ? -1 : 1); });
    else
        TextInput(Application(), spin_, verb, a, b);
}

}  // namespace controls::web
