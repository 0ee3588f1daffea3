/*
 * Decides what keys and pointer acts do to the menu bar, whose state is four values: active,
 * current menu, open and highlighted item. The key and pointer methods work out the next state and
 * pass it to Set, the one place that stores it and tells the view. Choosing an item goes through
 * Choose, which resets that state before anything else.
 */
#include "Menu.h"

#include <algorithm>

namespace controls {

// The results are places in the menu's full item list, separators counted: items A, "-", B give 0
// and 2. A menu outside the bar, such as current_ at -1, gives an empty list.
std::vector<int> TMainMenu::Selectable(int menu) const {
    std::vector<int> items;
    if (menu < 0 || menu >= MenuCount()) return items;
    const auto& all = root_.Items()[static_cast<std::size_t>(menu)]->Items();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->Caption() != "-") items.push_back(static_cast<int>(i));
    return items;
}

// All four values are stored before view_ runs, so the view can read the whole new state back; a
// call that changes nothing does not reach it.
void TMainMenu::Set(bool active, int current, bool open, int highlighted) {
    if (active == active_ && current == current_ && open == open_ && highlighted == highlighted_) return;
    active_ = active;
    current_ = current;
    open_ = open;
    highlighted_ = highlighted;
    if (view_) view_();
}

void TMainMenu::Enter() {
    if (MenuCount() > 0) Set(true, 0, false, -1);
}

void TMainMenu::Leave() { Set(false, -1, false, -1); }

bool TMainMenu::PressOutside() {
    if (!active_) return false;
    Leave();
    return true;
}

// The parameters must stay copies: KeyDown passes current_ and highlighted_, which Leave resets to
// -1 before they are used here. The menu must be a valid index; the item is checked, but the bar
// is left even when it names nothing.
void TMainMenu::Choose(int menu, int item) {
    Leave();
    const auto& items = root_.Items()[static_cast<std::size_t>(menu)]->Items();
    if (item < 0 || item >= static_cast<int>(items.size())) return;
    TMenuItem& chosen = *items[static_cast<std::size_t>(item)];
    // A deeper menu is not shown, so choosing it chooses nothing.
    if (chosen.Caption() != "-" && chosen.Items().empty()) chosen.Click();
}

TMainMenu::TPlace TMainMenu::Focused() const {
    if (!active_) return {};
    return {current_, OpenMenu() >= 0 ? highlighted_ : -1};
}

TKeyResult TMainMenu::KeyDown(const TKeyStroke& stroke) {
    if (!active_) return TKeyResult::krIgnored;
    const int count = MenuCount();
    const std::vector<int> items = Selectable(current_);
    const int first = items.empty() ? -1 : items.front();
    const int last = items.empty() ? -1 : items.back();
    switch (stroke.Key) {
    case TKey::vkLeft:
    case TKey::vkRight: {
        // Adding count - 1 steps left without a negative remainder: of 3 menus, Left from 0 gives
        // (0 + 2) % 3 = 2. An active bar has at least one menu, so count is not zero.
        const int next = (current_ + (stroke.Key == TKey::vkLeft ? count - 1 : 1)) % count;
        if (open_) Set(true, next, true, Selectable(next).empty() ? -1 : Selectable(next).front());
        else Set(true, next, false, -1);
        break;
    }
    case TKey::vkDown:
    case TKey::vkUp: {
        const bool down = stroke.Key == TKey::vkDown;
        const auto at = std::find(items.begin(), items.end(), highlighted_);
        if (!open_ || at == items.end()) {
            Set(true, current_, true, down ? first : last);
        } else {
            const auto size = static_cast<std::ptrdiff_t>(items.size());
            // Steps through the selectable items, not raw places, so separators are passed over:
            // with items 0, 2, 3, Down from 2 gives 3, and Down from 3 gives 0.
            const std::ptrdiff_t place = ((at - items.begin()) + (down ? 1 : size - 1)) % size;
            Set(true, current_, true, items[static_cast<std::size_t>(place)]);
        }
        break;
    }
    case TKey::vkHome:
    case TKey::vkEnd:
        if (open_) Set(true, current_, true, stroke.Key == TKey::vkHome ? first : last);
        break;
    case TKey::vkReturn:
    case TKey::vkSpace:
        if (open_ && highlighted_ >= 0) Choose(current_, highlighted_);
        else Set(true, current_, true, first);
        break;
    case TKey::vkEscape:
        if (open_) Set(true, current_, false, -1);
        else Leave();
        break;
    case TKey::vkF10:
    case TKey::vkTab:
        Leave();
        break;
    default:
        return TKeyResult::krIgnored;
    }
    // A key the bar knows counts as handled even when it changed nothing, as Home does while no
    // menu is open.
    return TKeyResult::krHandled;
}

void TMainMenu::PressTitle(int menu) {
    if (menu < 0 || menu >= MenuCount()) return;
    if (open_ && current_ == menu) Leave();
    else Set(true, menu, true, -1);
}

void TMainMenu::PointTitle(int menu) {
    if (open_ && menu >= 0 && menu < MenuCount() && menu != current_) Set(true, menu, true, -1);
}

void TMainMenu::PointItem(int menu, int item) {
    if (!open_ || menu != current_) return;
    const std::vector<int> items = Selectable(menu);
    // Over a separator the earlier highlight stays.
    if (std::find(items.begin(), items.end(), item) != items.end()) Set(true, menu, true, item);
}

void TMainMenu::ClickItem(int menu, int item) {
    if (menu < 0 || menu >= MenuCount()) return;
    Choose(menu, item);
}

void TMainMenu::OpenTitle(int menu) {
    // A menu already open keeps its highlight here, where PressTitle would close it.
    if (menu < 0 || menu >= MenuCount() || (open_ && current_ == menu)) return;
    const std::vector<int> items = Selectable(menu);
    Set(true, menu, true, items.empty() ? -1 : items.front());
}

}  // namespace controls
