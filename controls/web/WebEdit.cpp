#include "WebEdit.h"

namespace controls::web {

WebEdit::WebEdit(TEdit& edit, TApplication& application, int parentId)
    : WebControl(edit, application, "edit", parentId), edit_(edit) {}

void WebEdit::AddState(TJson& state) const { state.Add("text", edit_.Text()).Add("readOnly", edit_.ReadOnly()); }

void WebEdit::Input(const std::string& type, const std::string&, const std::string& b) {
    if (edit_.ReadOnly() || (type != "type" && type != "edit")) return;
    Dispatch([&] { edit_.SetText(b); });
}

}  // namespace controls::web
