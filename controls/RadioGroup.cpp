/*
 * Keeps a radio group's selection within its items and works out where each item goes. Clicks and
 * keys pass through ClickItem, which drops them for a disabled group or an index outside the
 * items; code calling SetItemIndex directly is clamped instead.
 */
#include "RadioGroup.h"

#include <algorithm>
#include <cstdlib>

namespace controls {

void TRadioGroup::SetItems(std::vector<std::string> items) {
    Assign(items_, std::move(items), [this] {
        if (itemIndex_ >= Count()) itemIndex_ = -1;
    });
}

void TRadioGroup::SetItemIndex(int index) {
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
    // On the first item this passes -1, which ClickItem drops, so the selection stops at the ends.
    case TKey::vkLeft: ClickItem(FocusedItem() - 1); break;
    case TKey::vkDown:
    case TKey::vkRight: ClickItem(FocusedItem() + 1); break;
    case TKey::vkSpace: ClickItem(FocusedItem()); break;
    default: return TKeyResult::krIgnored;
    }
    return TKeyResult::krHandled;
}

int TRadioGroup::CaptionHeight() const {
    // A line of text is about 1.15 times the characters' height.
    return (std::abs(Font().Height) * 115 + 99) / 100;
}

TRect TRadioGroup::ItemBounds(int index) const {
    const int count = Count();
    if (index < 0 || index >= count) return {};
    const int columns = std::clamp(columns_, 1, count);
    // Rounded up, so the last column may be short: 5 items in 2 columns make 3 rows, and item 4
    // lands in column 4 / 3 = 1, row 4 % 3 = 1.
    const int rows = (count + columns - 1) / columns;
    const int top = CaptionHeight();
    const int columnWidth = (Width() - 8) / columns;
    const int rowHeight = std::max((Height() - top - 4) / rows, 1);
    return {8 + index / rows * columnWidth, top + index % rows * rowHeight, std::max(columnWidth - 4, 0), rowHeight};
}

}  // namespace controls
