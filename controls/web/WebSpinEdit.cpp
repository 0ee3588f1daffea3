#include "WebSpinEdit.h"

#include "WebTextInput.h"
#include "controls/Spoken.h"

namespace controls::web {

WebSpinEdit::WebSpinEdit(TSpinEdit& spin, TApplication& application, int parentId)
    : WebControl(spin, application, "spinedit", parentId), spin_(spin) {}

// The range is the one a screen reader is told of, with what it says of it.
void WebSpinEdit::AddState(TJson& state) const {
    AddTextState(state, spin_);
    const TSpokenRange range = SpokenRange(spin_);
    state.Add("value", spin_.Value()).Add("min", range.min).Add("max", range.max).Add("description", range.description);
}

void WebSpinEdit::KindInput(TWebVerb verb, const std::string& a, const std::string& b) {
    if (verb == TWebVerb::Step)
        Dispatch([&] { spin_.Step(a == "-1" ? -1 : 1); });
    else
        TextInput(Application(), spin_, verb, a, b);
}

}  // namespace controls::web
