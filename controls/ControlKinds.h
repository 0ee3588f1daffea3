#pragma once
// The kinds of control a form can hold, in the order a binding tries them when it makes the
// widget of a control: a kind before every kind it derives from. Each binding has one widget
// (or view) for each kind here, and a kind without one does not compile there; a kind shown by
// the widget of the kind it derives from (TBitBtn by TButton's) needs no line of its own.

#include <optional>
#include <type_traits>

#include "Button.h"
#include "CheckBox.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "SpinEdit.h"
#include "Splitter.h"
#include "StringGrid.h"
#include "TabbedNotebook.h"

namespace controls {

template <class... Kinds>
struct TKindList {};

using TControlKinds = TKindList<TSpinEdit, TEdit, TButton, TLabel, TImage, TPanel, TSplitter, TTabbedNotebook, TTabPage,
                                TStringGrid, TScrollBar, TRadioGroup, TCheckBox>;

// Tries the kinds of the list in turn: make is called with the control as the first kind that it
// is, and what make returns is returned; Result{} (no widget) when it is none of them.
template <class Result, class Kind, class... Rest, class Make>
Result TryKinds(TControl& control, TKindList<Kind, Rest...>, Make& make) {
    if (auto* kind = dynamic_cast<Kind*>(&control)) return make(*kind);
    if constexpr (sizeof...(Rest) > 0)
        return TryKinds<Result>(control, TKindList<Rest...>{}, make);
    else
        return Result{};
}

// What a binding makes for a control, by its kind in TControlKinds.
template <class Result, class Make>
Result MakeForKind(TControl& control, Make make) {
    return TryKinds<Result>(control, TControlKinds{}, make);
}

// Makes what a binding shows for every control within container, depth first in the model's
// order, which is the order the focus moves in too: make(control, parent) makes it inside the
// parent's and gives what that control's children go into, or nothing for a control it has
// nothing for, whose children are then left out as well.
template <class Parent, class Make>
void MakeForChildren(const TWinControl& container, Parent parent, Make&& make) {
    for (const auto& child : container.Controls()) {
        const std::optional<Parent> made = make(*child, parent);
        if (!made) continue;
        if (const auto* inner = dynamic_cast<const TWinControl*>(child.get())) MakeForChildren(*inner, *made, make);
    }
}

// The same, each container's children in their reading order (TWinControl::ReadingOrder), for
// a binding whose widgets are read in the order it makes them, as the page's elements are.
template <class Parent, class Make>
void MakeForChildrenInReadingOrder(const TWinControl& container, Parent parent, Make&& make) {
    for (TControl* child : container.ReadingOrder()) {
        const std::optional<Parent> made = make(*child, parent);
        if (!made) continue;
        if (const auto* inner = dynamic_cast<const TWinControl*>(child))
            MakeForChildrenInReadingOrder(*inner, *made, make);
    }
}

// A kind listed after a kind it derives from would never be reached.
template <class Kind, class... Rest>
constexpr bool MostDerivedFirst(TKindList<Kind, Rest...>) {
    if constexpr (sizeof...(Rest) == 0)
        return true;
    else
        return (!std::is_base_of_v<Kind, Rest> && ...) && MostDerivedFirst(TKindList<Rest...>{});
}
static_assert(MostDerivedFirst(TControlKinds{}), "a kind must come before the kinds it derives from");

}  // namespace controls
