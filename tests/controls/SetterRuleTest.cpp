// The one rule of every setter: a new value tells the control's view, the value it already
// holds tells it nothing.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Edit.h"
#include "controls/HeadlessPlatform.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"
#include "controls/SpinEdit.h"
#include "controls/Splitter.h"
#include "controls/StringGrid.h"
#include "controls/TabbedNotebook.h"

using namespace controls;

namespace {

// Both counts come from one control, so the second shows what a repeated write does to a control
// that already holds the value.
struct Views {
    int first = 0;   // told by the first write
    int second = 0;  // told by the same write again
};

// This form takes a control the caller has built, for types such as TForm that need more than a
// name to construct.
template <class Control, class Write>
Views ViewsOfWritingTwice(Control& control, Write write) {
    Views views;
    // The callback counts into second during both writes. It is attached before the first one, so
    // nothing the constructor did is counted.
    control.SetView([&] { ++views.second; });
    write(control);
    // Moves the count so far into first and starts again from 0, so the same callback then counts
    // the second write alone.
    views.first = std::exchange(views.second, 0);
    write(control);
    return views;
}

template <class Control, class Write>
Views WritingTwice(Write write) {
    // Each row writes to a new control, so no row depends on what another has set.
    Control control("Control");
    return ViewsOfWritingTwice(control, write);
}

// Both writes in the picture and icon rows pass this same constant, so the second is a picture the
// control already has.
const TPicture kPicture{.Width = 2, .Height = 2, .Shapes = {TShape{.X2 = 2, .Y2 = 2, .Color = clRed}}};

TEST(SetterRule, ANewValueTellsTheViewAndTheSameValueAgainNothing) {
    // The application refers to the platform and the form to the application. Declared in this
    // order, they are destroyed in reverse, the form first.
    HeadlessPlatform platform;
    TApplication application(platform);
    TForm form("Form", application);
    // The result group row passes the address of this object, so both writes hand over the same
    // pointer. It has to be a local that lives through the whole table, not a temporary inside the
    // lambda.
    const TResultGroup group{"Mask", "."};

    // The writes run while this table is being built; the loop below only reads the counts. A new
    // row has to write a value that a new control does not already hold, or its first count is 0
    // and the row fails. That is why some rows write false, 0 or -1.
    const std::pair<const char*, Views> cases[] = {
        {"bounds", WritingTwice<TPanel>([](TPanel& c) { c.SetBounds(1, 2, 3, 4); })},
        {"visible", WritingTwice<TPanel>([](TPanel& c) { c.SetVisible(false); })},
        {"enabled", WritingTwice<TPanel>([](TPanel& c) { c.SetEnabled(false); })},
        {"color", WritingTwice<TPanel>([](TPanel& c) { c.SetColor(clRed); })},
        {"font", WritingTwice<TPanel>([](TPanel& c) { c.SetFont({.Height = -20}); })},
        {"caption", WritingTwice<TPanel>([](TPanel& c) { c.SetCaption("x"); })},
        {"hint", WritingTwice<TPanel>([](TPanel& c) { c.SetHint("x"); })},
        {"accessible name", WritingTwice<TPanel>([](TPanel& c) { c.SetAccessibleName("x"); })},
        {"main result", WritingTwice<TEdit>([](TEdit& c) { c.SetMainResult(true); })},
        {"result group", WritingTwice<TEdit>([&](TEdit& c) { c.SetResultGroup(&group); })},
        {"accompanied control", WritingTwice<TLabel>([&](TLabel& c) { c.Accompany(form); })},
        {"bevel", WritingTwice<TPanel>([](TPanel& c) { c.SetBevel(TBevelCut::bvLowered, TBevelCut::bvNone, 2); })},
        {"text", WritingTwice<TEdit>([](TEdit& c) { c.SetText("x"); })},
        {"read-only", WritingTwice<TEdit>([](TEdit& c) { c.SetReadOnly(true); })},
        {"min value", WritingTwice<TSpinEdit>([](TSpinEdit& c) { c.SetMinValue(3); })},
        {"max value", WritingTwice<TSpinEdit>([](TSpinEdit& c) { c.SetMaxValue(3); })},
        {"increment", WritingTwice<TSpinEdit>([](TSpinEdit& c) { c.SetIncrement(3); })},
        {"state", WritingTwice<TCheckBox>([](TCheckBox& c) { c.SetState(TCheckBoxState::cbGrayed); })},
        {"items", WritingTwice<TRadioGroup>([](TRadioGroup& c) { c.SetItems({"a", "b"}); })},
        {"columns", WritingTwice<TRadioGroup>([](TRadioGroup& c) { c.SetColumns(2); })},
        {"item index", WritingTwice<TRadioGroup>([](TRadioGroup& c) {
             // A group without items has nothing to select, so the items must come first. The
             // second run writes both again: the same items keep the selection at 1, and the same
             // index adds nothing.
             c.SetItems({"a", "b"});
             c.SetItemIndex(1);
         })},
        {"position", WritingTwice<TScrollBar>([](TScrollBar& c) { c.SetPosition(5); })},
        {"min", WritingTwice<TScrollBar>([](TScrollBar& c) { c.SetMin(-5); })},
        {"max", WritingTwice<TScrollBar>([](TScrollBar& c) { c.SetMax(5); })},
        {"small change", WritingTwice<TScrollBar>([](TScrollBar& c) { c.SetSmallChange(5); })},
        {"large change", WritingTwice<TScrollBar>([](TScrollBar& c) { c.SetLargeChange(5); })},
        {"kind", WritingTwice<TScrollBar>([](TScrollBar& c) { c.SetKind(TScrollBarKind::sbVertical); })},
        {"tab font", WritingTwice<TTabbedNotebook>([](TTabbedNotebook& c) { c.SetTabFont({.Bold = true}); })},
        {"page index", WritingTwice<TTabbedNotebook>([](TTabbedNotebook& c) {
             // Pages are added only on the first run. Without the test the second run would add
             // two more, and the view could be told of those rather than of the page index.
             if (c.PageCount() == 0) {
                 c.AddPage("One", "One");
                 c.AddPage("Two", "Two");
             }
             // Index 1 is the second page, which is why two pages are added before it is written.
             c.SetPageIndex(1);
         })},
        {"col count", WritingTwice<TStringGrid>([](TStringGrid& c) { c.SetColCount(7); })},
        {"fixed rows", WritingTwice<TStringGrid>([](TStringGrid& c) { c.SetFixedRows(0); })},
        {"col width", WritingTwice<TStringGrid>([](TStringGrid& c) { c.SetColWidths(1, 99); })},
        {"cell", WritingTwice<TStringGrid>([](TStringGrid& c) { c.SetCells(1, 1, "x"); })},
        {"auto size", WritingTwice<TLabel>([](TLabel& c) { c.SetAutoSize(true); })},
        {"alignment", WritingTwice<TLabel>([](TLabel& c) { c.SetAlignment(TAlignment::taCenter); })},
        {"transparent", WritingTwice<TLabel>([](TLabel& c) { c.SetTransparent(false); })},
        {"word wrap", WritingTwice<TLabel>([](TLabel& c) { c.SetWordWrap(true); })},
        {"picture", WritingTwice<TImage>([](TImage& c) { c.SetPicture(kPicture); })},
        {"stretch", WritingTwice<TImage>([](TImage& c) { c.SetStretch(true); })},
        {"cursor", WritingTwice<TSplitter>([](TSplitter& c) { c.SetCursor(TCursor::crDefault); })},
        {"default", WritingTwice<TButton>([](TButton& c) { c.SetDefault(true); })},
        {"cancel", WritingTwice<TButton>([](TButton& c) { c.SetCancel(true); })},
        {"bit button kind", WritingTwice<TBitBtn>([](TBitBtn& c) { c.SetKind(TBitBtnKind::bkOK); })},
        {"margin", WritingTwice<TBitBtn>([](TBitBtn& c) { c.SetMargin(2); })},
        {"spacing", WritingTwice<TBitBtn>([](TBitBtn& c) { c.SetSpacing(-1); })},
        {"icon", ViewsOfWritingTwice(form, [](TForm& c) { c.SetIcon(kPicture); })},
    };
    for (const auto& [name, views] : cases) {
        // At least one rather than exactly one, because a write made of several calls, such as
        // items and then an index, may tell the view more than once. The repeated write below has
        // no such freedom and must count exactly 0.
        EXPECT_GE(views.first, 1) << name;
        EXPECT_EQ(views.second, 0) << name;
    }
}

}  // namespace
