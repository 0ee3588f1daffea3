#include <gtest/gtest.h>

#include "controls/Edit.h"
#include "controls/Label.h"
#include "controls/ScrollBar.h"

using controls::TEdit;
using controls::TLabel;
using controls::TScrollBar;

namespace {

TEST(AccessibleName, IsTheDescribingLabelsCaptionAndFollowsIt) {
    TLabel label{"Label"};
    label.SetCaption("Placeholder");
    TEdit first{"First"};
    TEdit second{"Second"};
    first.SetAccessibleName("its own");  // the label's caption wins over a name of its own
    label.Describe(first);
    label.Describe(second);
    int firstShown = 0;
    int secondShown = 0;
    first.SetView([&] { ++firstShown; });
    second.SetView([&] { ++secondShown; });

    label.SetCaption("Network IP in Decimal");
    EXPECT_EQ(first.AccessibleName(), "Network IP in Decimal");
    EXPECT_EQ(second.AccessibleName(), "Network IP in Decimal");
    // The views of the described controls hear of the new name, as they must show it.
    EXPECT_EQ(firstShown, 1);
    EXPECT_EQ(secondShown, 1);

    label.SetCaption("Network IP in Decimal");  // unchanged: nothing to tell
    EXPECT_EQ(firstShown, 1);
}

// Four octets under one caption are told apart by their places; the caption's trailing blank
// is no part of the name, and a control described without a place keeps the caption as it is.
TEST(AccessibleName, APlaceUnderTheCaptionFollowsItInTheName) {
    TLabel label{"Label"};
    label.SetCaption("Host IP Address ");
    TEdit first{"First"};
    TEdit fourth{"Fourth"};
    TEdit whole{"Whole"};
    label.Describe(first, "octet 1");
    label.Describe(fourth, "octet 4");
    label.Describe(whole);
    EXPECT_EQ(first.AccessibleName(), "Host IP Address, octet 1");
    EXPECT_EQ(fourth.AccessibleName(), "Host IP Address, octet 4");
    EXPECT_EQ(whole.AccessibleName(), "Host IP Address ");

    label.SetCaption("Network IP");
    EXPECT_EQ(fourth.AccessibleName(), "Network IP, octet 4");
    label.SetCaption("   ");  // a caption of blanks leaves the place alone
    EXPECT_EQ(first.AccessibleName(), "octet 1");
}

TEST(AccessibleName, WithoutALabelIsTheControlsOwn) {
    TScrollBar bar{"FirstOctet"};
    EXPECT_EQ(bar.AccessibleName(), "");
    int shown = 0;
    bar.SetView([&] { ++shown; });
    bar.SetAccessibleName("First octet");
    bar.SetAccessibleName("First octet");
    EXPECT_EQ(bar.AccessibleName(), "First octet");
    EXPECT_EQ(shown, 1);
}

}  // namespace
