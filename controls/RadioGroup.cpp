#include "RadioGroup.h"

#include <algorithm>

namespace controls {

void TRadioGroup::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (itemIndex_ >= Count()) itemIndex_ = -1;
    Changed();
}

void TRadioGroup::SetItemIndex(int index) {
    const int clamped = std::clamp(index, -1, std::max(Count() - 1, -1));
    if (clamped == itemIndex_) return;
    itemIndex_ = clamped;
    Changed();
    if (itemIndex_ >= 0 && OnClick) OnClick(*this);
}

void TRadioGroup::ClickItem(int index) {
    if (!Enabled() || index < 0 || index >= Count()) return;
    SetItemIndex(index);
}

}  // namespace controls
