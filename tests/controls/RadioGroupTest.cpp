#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controls/RadioGroup.h"

using controls::TObject;
using controls::TRadioGroup;

namespace {

// A three-item group that records the ItemIndex every OnClick saw.
struct Group {
    TRadioGroup group{"Group"};
    std::vector<int> clicks;

    // The start index is set before OnClick is attached, so it leaves nothing in clicks.
    explicit Group(int index) {
        group.SetItems({"/8", "/16", "/24"});
        group.SetItemIndex(index);
        group.OnClick = [this](TObject&) { clicks.push_back(group.ItemIndex()); };
    }
};

TEST(RadioGroupItemIndex, ClampsAndRaisesOnlyForANewItem) {
    struct Case {
        int start, written, end;
        std::vector<int> clicks;
    } cases[] = {
        {-1, 0, 0, {0}},   {0, 2, 2, {2}},    {0, 0, 0, {}},      // unchanged: nothing
        {0, 7, 2, {2}},    {2, 7, 2, {}},                         // clamped to the last item
        {1, -1, -1, {}},   {1, -9, -1, {}},   {-1, -5, -1, {}},   // none selected raises nothing
    };
    // From 0, writing 7 clamps to 2 and raises once with 2; from 2 the same write clamps to the
    // current item and raises nothing.
    for (const auto& c : cases) {
        Group g(c.start);
        g.group.SetItemIndex(c.written);
        EXPECT_EQ(g.group.ItemIndex(), c.end) << c.start << " := " << c.written;
        EXPECT_EQ(g.clicks, c.clicks) << c.start << " := " << c.written;
    }
}

TEST(RadioGroupItemIndex, UserClicksSelectOtherItemsOnly) {
    Group g(0);
    g.group.ClickItem(0);  // the selected item
    g.group.ClickItem(3);  // no such item
    g.group.ClickItem(-1);
    g.group.ClickItem(1);
    // Disabling blocks the click on item 2, so the selection stays at 1.
    g.group.SetEnabled(false);
    g.group.ClickItem(2);
    EXPECT_EQ(g.group.ItemIndex(), 1);
    EXPECT_EQ(g.clicks, std::vector<int>{1});
}

TEST(RadioGroupItemIndex, NoItemsMeansNoSelection) {
    TRadioGroup empty{"Empty"};
    int clicks = 0;
    empty.OnClick = [&](TObject&) { ++clicks; };
    empty.SetItemIndex(0);
    EXPECT_EQ(empty.ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    // The third item selected, then the items written again: it stays only while it is there.
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"only"}, -1}, {{"/8", "/16"}, -1}, {{"A", "B", "C"}, 2}, {{"A", "B", "C", "D"}, 2}};
    for (const auto& [items, index] : cases) {
        Group g(2);
        g.group.SetItems(items);
        EXPECT_EQ(g.group.ItemIndex(), index) << items.size() << " items";
        EXPECT_TRUE(g.clicks.empty());
    }
}

// Every binding places the items where the model says: below a caption of a line of the
// group's font, sharing the room evenly, column by column.
TEST(RadioGroupLayout, TheItemsShareTheRoomBelowTheCaptionColumnByColumn) {
    controls::TRadioGroup group("Group");
    group.SetBounds(0, 0, 108, 100);
    group.SetFont({.Name = "MS Sans Serif", .Height = -11});
    EXPECT_EQ(group.CaptionHeight(), 13);
    group.SetItems({"a", "b", "c"});
    EXPECT_EQ(group.ItemBounds(0), (controls::TRect{8, 13, 96, 27}));
    EXPECT_EQ(group.ItemBounds(2), (controls::TRect{8, 67, 96, 27}));
    group.SetColumns(2);  // two rows: a and b in the first column, c in the second
    EXPECT_EQ(group.ItemBounds(1), (controls::TRect{8, 54, 46, 41}));
    EXPECT_EQ(group.ItemBounds(2), (controls::TRect{58, 13, 46, 41}));
    group.SetColumns(9);  // no more columns than items
    EXPECT_EQ(group.ItemBounds(2), (controls::TRect{74, 13, 29, 83}));
    EXPECT_EQ(group.ItemBounds(3), controls::TRect{});
    EXPECT_EQ(group.ItemBounds(-1), controls::TRect{});
    group.SetBounds(0, 0, 4, 10);  // too small for its caption: the items keep a pixel's height
    EXPECT_EQ(group.ItemBounds(0).Height, 1);
    EXPECT_EQ(group.ItemBounds(0).Width, 0);
}

}  // namespace
