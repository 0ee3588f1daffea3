#pragma once
// A framed group of radio buttons, one per item; ItemIndex is the selected item, -1 for none.

#include <string>
#include <vector>

#include "Control.h"

namespace controls {

class TRadioGroup : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // A selection past the new items is dropped to -1, which raises nothing.
    void SetItems(std::vector<std::string> items);

    int Columns() const { return columns_; }
    void SetColumns(int n) { Assign(columns_, n); }

    int ItemIndex() const { return itemIndex_; }
    // Clamped to -1..Count()-1. An unchanged index does nothing; otherwise it is stored and,
    // when it names an item, OnClick runs at once with ItemIndex already holding it.
    void SetItemIndex(int index);

    // A click by the user on an item; the selected item, an unknown index or a disabled group
    // take it as nothing.
    void ClickItem(int index);
    // The item that has the focus within the group: the selected one, or the first while none is.
    int FocusedItem() const { return itemIndex_ >= 0 ? itemIndex_ : 0; }
    // Up and Left select the item before the focused one, Down and Right the one after, not
    // round the end; Space selects the focused item.
    TKeyResult KeyDown(TKey key, TShiftState shift) override;
    bool TabStop() const override { return Count() > 0; }

    // Where the items go, for every binding alike: below the caption, a line of the group's
    // font high, the items share the room evenly, column by column, 8 pixels in from the left
    // and 4 up from the bottom. Empty for an index that names no item.
    int CaptionHeight() const;
    TRect ItemBounds(int index) const;

    TNotifyEvent OnClick;

private:
    std::vector<std::string> items_;
    int columns_ = 1;
    int itemIndex_ = -1;
};

}  // namespace controls
