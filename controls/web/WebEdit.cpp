// An edit box as a text field showing the model's text and selection. A read-only one can be
// selected and copied, never changed (the model refuses the rest).

#include "WebView.h"

#include "WebTextInput.h"

namespace controls::web {

const char* PageKind(const TEdit&) { return "edit"; }

void AddState(const TEdit& edit, TJson& state) {
    AddTextState(state, edit);
    state.Add("readOnly", edit.ReadOnly());
}

void Input(TEdit& edit, TWebVerb verb, const std::string& a, const std::string& b, TApplication& application) {
    TextInput(application, edit, verb, a, b);
}

}  // namespace controls::web
