/*
 * Leaves the state and input of an edit box to the shared text helpers, AddTextState and
 * TextInput, and adds only readOnly itself.
 */
#include "WebEdit.h"

#include "WebTextInput.h"

namespace controls::web {

WebEdit::WebEdit(TEdit& edit, TApplication& application, int parentId)
    : WebControl(edit, application, "edit", parentId), edit_(edit) {}

void WebEdit::AddState(TJson& state) const {
    AddTextState(state, edit_);
    state.Add("readOnly", edit_.ReadOnly());
}

void WebEdit::KindInput(TWebVerb verb, const std::string& a, const std::string& b) {
    TextInput(Application(), edit_, verb, a, b);
}

}  // namespace controls::web
