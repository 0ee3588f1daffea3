/*
 * Replaces the handlers of an application's forms, menus and controls with closures that count how
 * deeply they run inside one another. The walk happens once, in the constructor, so a handler
 * assigned later goes uncounted. The closures share both counters through this, so the object must
 * outlive the calls they make.
 */
#include "HandlerNesting.h"

#include <algorithm>
#include <utility>

#include "KindOf.h"

namespace fuzz {

using namespace controls;

HandlerNesting::HandlerNesting(TApplication& application) {
    for (const auto& form : application.Forms()) {
        Wrap(form->OnShow);
        Wrap(form->OnResize);
        Wrap(form->OnPaint);
        if (TMainMenu* menu = form->Menu()) WrapMenu(menu->Items());
        WrapControls(*form);
    }
}

int HandlerNesting::TakeDeepest() { return std::exchange(deepest_, 0); }

template <class Event>
void HandlerNesting::Wrap(Event& event) {
    // An unset event stays unset, so code that tests for a handler still finds none.
    if (!event) return;
    event = [this, inner = std::move(event)](auto&&... args) {
        // A handler that raises one other reaches depth 2, and deepest_ keeps that after both have
        // returned.
        deepest_ = std::max(deepest_, ++depth_);
        struct Leave {
            int& depth;
            // A destructor lowers the depth even when inner throws, so a failed handler does not
            // inflate later counts.
            ~Leave() { --depth; }
        } leave{depth_};
        inner(std::forward<decltype(args)>(args)...);
    };
}

void HandlerNesting::WrapMenu(TMenuItem& item) {
    Wrap(item.OnClick);
    for (const auto& child : item.Items()) WrapMenu(*child);
}

void HandlerNesting::WrapControls(const TWinControl& parent) {
    for (const auto& child : parent.Controls()) {
        // Labels, the most numerous controls, have no handlers and hold nothing.
        const ControlKind kind = KindOf(*child);
        if (!kind.winControl) continue;
        auto* c = static_cast<TWinControl*>(child.get());
        if (kind.edit) Wrap(static_cast<TCustomEdit*>(c)->OnChange);
        if (kind.button) Wrap(static_cast<TButton*>(c)->OnClick);
        if (kind.notebook) Wrap(static_cast<TTabbedNotebook*>(c)->OnChange);
        if (kind.bar) Wrap(static_cast<TScrollBar*>(c)->OnChange);
        if (kind.radios) Wrap(static_cast<TRadioGroup*>(c)->OnClick);
        if (kind.checkBox) Wrap(static_cast<TCheckBox*>(c)->OnClick);
        if (kind.grid) Wrap(static_cast<TStringGrid*>(c)->OnSelectCell);
        WrapControls(*c);
    }
}

}  // namespace fuzz
