#include "WebWindows.h"

#include <emscripten/console.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "WebForm.h"
#include "WebView.h"
#include "controls/ControlKinds.h"

namespace controls::web {

namespace {

using View = std::unique_ptr<WebControl>;
using Views = std::vector<View>;

// The view of each kind in TControlKinds (controls/ControlKinds.h), the one template for all.
template <class Kind>
View NewView(Kind& control, TApplication& application, int parentId) {
    return std::make_unique<WebView<Kind>>(control, application, parentId);
}

// nullptr for a control of no kind in the table.
View CreateView(TControl& control, TApplication& application, int parentId) {
    // MakeForKind hands the lambda the control as its concrete kind, so overload resolution on
    // that type picks the view class.
    View view = MakeForKind<View>(control, [&](auto& kind) { return NewView(kind, application, parentId); });
    if (!view) emscripten_console_warn(("No view for control " + control.Name()).c_str());
    return view;
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

// The places, in the order they were added, of the children whose stacking the reading order
// would change: two that overlap and stand the other way round in it (the dots of an address
// over the edges of its octets), with every sibling that overlaps either, and so on. Those the
// page stacks by these places; the rest are stacked by the order they stand in, which for them
// is the same.
std::vector<int> Restacked(const TWinControl& container) {
    const std::vector<TControl*> order = container.ReadingOrder();
    const auto& added = container.Controls();
    const std::size_t n = added.size();
    std::vector<std::size_t> readAt(n), group(n);
    for (std::size_t i = 0; i < n; ++i) {
        readAt[i] = static_cast<std::size_t>(std::find(order.begin(), order.end(), added[i].get()) - order.begin());
        group[i] = i;
    }
    const auto root = [&](std::size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    std::vector<bool> turned(n, false);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!Overlap(added[i]->BoundsRect(), added[j]->BoundsRect())) continue;
            group[root(i)] = root(j);
            if (readAt[i] > readAt[j]) turned[i] = turned[j] = true;
        }
    std::vector<bool> restack(n, false);
    for (std::size_t i = 0; i < n; ++i)
        if (turned[i]) restack[root(i)] = true;
    std::vector<int> places(n, -1);
    for (std::size_t i = 0; i < n; ++i)
        if (restack[root(i)]) places[i] = static_cast<int>(i);
    return places;
}

// The place a control was added at in its parent, where the page stacks it by that (Restacked).
std::optional<int> StackPlace(const TControl& control, std::map<const TWinControl*, std::vector<int>>& known) {
    const TWinControl* parent = control.Parent();
    if (!parent) return std::nullopt;
    auto [at, fresh] = known.try_emplace(parent);
    if (fresh) at->second = Restacked(*parent);
    const auto& added = parent->Controls();
    for (std::size_t i = 0; i < added.size(); ++i)
        if (added[i].get() == &control && at->second[i] >= 0) return at->second[i];
    return std::nullopt;
}

}  // namespace

Views BuildWindows(TApplication& application) {
    Views views;
    for (const auto& form : application.Forms()) {
        auto window = std::make_unique<WebForm>(*form, application);
        const int id = window->Id();
        views.push_back(std::move(window));
        // In each container's reading order, which is the page's order for a screen reader and
        // for the narrow layout.
        std::map<const TWinControl*, std::vector<int>> stacks;
        MakeForChildrenInReadingOrder(*form, id, [&](TControl& control, int parentId) -> std::optional<int> {
            auto view = CreateView(control, application, parentId);
            if (!view) return std::nullopt;
            if (const auto place = StackPlace(control, stacks)) view->SetStack(*place);
            views.push_back(std::move(view));
            return views.back()->Id();
        });
    }
    return views;
}

}  // namespace controls::web
