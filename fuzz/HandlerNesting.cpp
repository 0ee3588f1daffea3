/*
 * Replaces each handler with a wrapper that counts itself in and out around the original call. All
 * wrappers share depth_ and deepest_ through a captured this, so the object must outlive any call
 * of them. A handler assigned later is not counted.
 */
#include "HandlerNesting.h"

#include <algorithm>
#include <utility>

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"
#include "controls/TabbedNotebook.h"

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

// Only the record restarts. depth_ stays, so after a check made inside one running handler, the
// next handler counts as 2.
int HandlerNesting::TakeDeepest() { return std::exchange(deepest_, 0); }

template <class Event>
void HandlerNesting::Wrap(Event& event) {
    // An unset event stays unset, so the wrapper always has something to call.
    if (!event) return;
    event = [this, inner = std::move(event)](auto&&... args) {
        deepest_ = std::max(deepest_, ++depth_);
        // The destructor lowers the depth even when the handler throws; otherwise later handlers
        // would count too deep.
        struct Leave {
            int& depth;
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
        auto* c = dynamic_cast<TWinControl*>(child.get());
        if (!c) continue;
        if (auto* edit = dynamic_cast<TCustomEdit*>(c)) Wrap(edit->OnChange);
        if (auto* button = dynamic_cast<TButton*>(c)) Wrap(button->OnClick);
        if (auto* notebook = dynamic_cast<TTabbedNotebook*>(c)) Wrap(notebook->OnChange);
        if (auto* bar = dynamic_cast<TScrollBar*>(c)) Wrap(bar->OnChange);
        if (auto* group = dynamic_cast<TRadioGroup*>(c)) Wrap(group->OnClick);
        if (auto* box = dynamic_cast<TCheckBox*>(c)) Wrap(box->OnClick);
        WrapControls(*c);
    }
}

}  // namespace fuzz
