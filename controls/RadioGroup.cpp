/*
 * Keeps the chosen item of a group in range, with -1 for none. Clicks and keys pass through
 * ClickItem to SetItemIndex, which runs OnClick for a newly chosen item.
 */
#include "RadioGroup.h"

#include <algorithm>

namespace controls {

void TRadioGroup::SetItems(std::vector<std::string> items) {
    Assign(items_, std::move(items), [this] {
        // An index past the end of the new list is dropped without OnClick.
        if (itemIndex_ >= Count()) itemIndex_ = -1;
    });
}

void TRadioGroup::SetItemIndex(int index) {
    // With no items both bounds are -1.
    const int clamped = std::clamp(index, -1, std::max(Count() - 1, -1));
    if (Assign(itemIndex_, clamped) && itemIndex_ >= 0 && OnClick) OnClick(*this);
}

void TRadioGroup::ClickItem(int index) {
    if (!Enabled() || index < 0 || index >= Count()) return;
    SetItemIndex(index);
}

TKeyResult TRadioGroup::KeyDown(TKey key, TShiftState) {
    switch (key) {
    case TKey::vkUp:
    // Up from item 0 asks for -1, which ClickItem refuses, so the choice does not wrap.
    case TKey::vkLeft: ClickItem(FocusedItem() - 1); break;
    case TKey::vkDown:
    case TKey::vkRight: ClickItem(FocusedItem() + 1); break;
    case TKey::vkSpace: ClickItem(FocusedItem()); break;
    default: return TKeyResult::krIgnored;
    }
    return TKeyResult::krHandled;
}

}  // namespace controls
