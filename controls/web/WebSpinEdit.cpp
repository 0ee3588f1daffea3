// A spin edit as a text field with up and down buttons, showing the model's text and
// selection. The page prevents every change the browser would make to the field itself and
// reports it instead (see WebTextInput.h); the buttons and the wheel step.

#include "WebView.h"

#include <vector>

#include "WebTextInput.h"
#include "controls/Repeat.h"
#include "controls/Spoken.h"

namespace controls::web {

const char* PageKind(const TSpinEdit&) { return "spinedit"; }

// The range is the one a screen reader is told of, with what it says of it.
void AddState(const TSpinEdit& spin, TJson& state) {
    AddTextState(state, spin);
    const TSpokenRange range = SpokenRange(spin);
    state.Add("value", spin.Value()).Add("min", range.min).Add("max", range.max).Add("description", range.description);
    state.Add("repeat", std::vector<int>{kRepeatDelayMs, kRepeatIntervalMs});
}

void Input(TSpinEdit& spin, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application) {
    if (verb == TWebVerb::Step)
        application.Dispatch([&] { spin.Step(a == "-1" ? -1 : 1); });
    else
        TextInput(application, spin, verb, a, b);
}

}  // namespace controls::web
