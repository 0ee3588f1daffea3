// A radio group: a framed group with its caption and a radio button per item, laid out in the
// model's columns. A click on an item, or Up and Down (Left and Right) on the focused item, asks
// the model to select that item; the buttons show the model's ItemIndex. The group is one Tab
// stop: its selected item, or the first while none is selected.

#include "WebView.h"

#include "controls/SpinEdit.h"
#include "controls/Spoken.h"

namespace controls::web {

const char* PageKind(const TRadioGroup&) { return "radiogroup"; }

void AddState(const TRadioGroup& group, TJson& state) {
    // Each item's place as the model lays it out: left, top, width, height.
    std::vector<int> places;
    for (int i = 0; i < group.Count(); ++i) {
        const TRect r = group.ItemBounds(i);
        places.insert(places.end(), {r.Left, r.Top, r.Width, r.Height});
    }
    state.Add("caption", group.Caption())
        .Add("ownName", OwnName(group))
        .Add("items", group.Items())
        .Add("index", group.ItemIndex())
        .Add("focusedItem", group.FocusedItem())
        .Add("captionHeight", group.CaptionHeight())
        .Add("places", places);
}

void Input(TRadioGroup& group, TWebVerb verb, const std::string& a, const std::string&, TApplication& application) {
    // The model takes an index past the items, or the selected one, as nothing.
    if (verb == TWebVerb::Click)
        if (const auto index = ParseInt32(a)) application.Dispatch([&] { group.ClickItem(*index); });
}

}  // namespace controls::web
