#include "WebRadioGroup.h"

#include "controls/SpinEdit.h"

namespace controls::web {

WebRadioGroup::WebRadioGroup(TRadioGroup& group, TApplication& application, int parentId)
    : WebControl(group, application, "radiogroup", parentId), group_(group) {}

void WebRadioGroup::AddState(TJson& state) const {
    // Each item's place as the model lays it out: left, top, width, height.
    std::vector<int> places;
    for (int i = 0; i < group_.Count(); ++i) {
        const TRect r = group_.ItemBounds(i);
        places.insert(places.end(), {r.Left, r.Top, r.Width, r.Height});
    }
    state.Add("caption", group_.Caption())
        .Add("items", group_.Items())
        .Add("index", group_.ItemIndex())
        .Add("focusedItem", group_.FocusedItem())
        .Add("captionHeight", group_.CaptionHeight())
        .Add("places", places);
}

void WebRadioGroup::KindInput(TWebVerb verb, const std::string& a, const std::string&) {
    // The model takes an index past the items, or the selected one, as nothing.
    if (verb == TWebVerb::Click)
        if (const auto index = ParseInt32(a)) Dispatch([&] { group_.ClickItem(*index); });
}

}  // namespace controls::web
