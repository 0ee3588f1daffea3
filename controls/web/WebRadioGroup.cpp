#include "WebRadioGroup.h"

#include "controls/SpinEdit.h"

namespace controls::web {

WebRadioGroup::WebRadioGroup(TRadioGroup& group, TApplication& application, int parentId)
    : WebControl(group, application, "radiogroup", parentId), group_(group) {}

void WebRadioGroup::AddState(TJson& state) const {
    state.Add("caption", group_.Caption())
        .Add("items", group_.Items())
        .Add("index", group_.ItemIndex())
        .Add("columns", group_.Columns());
}

void WebRadioGroup::KindInput(TWebVerb verb, const std::string& a, const std::string&) {
    // The model takes an index past the items, or the selected one, as nothing.
    if (verb == TWebVerb::Click)
        if (const auto index = ParseInt32(a)) Dispatch([&] { group_.ClickItem(*index); });
}

}  // namespace controls::web
