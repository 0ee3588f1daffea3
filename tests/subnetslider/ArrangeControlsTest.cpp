/*
 * Checks the pixel positions that ArrangeControls gives the slider window's controls, which mostly
 * derive from the left edge of ClassSelect. Some tests let the window paint until it settles,
 * others set an input and call ArrangeControls directly. ExpectPlaces compares the results with
 * hand-worked numbers.
 */
#include <optional>
#include <string>

#include "SliderFixture.h"

namespace {

using Layout = SliderTest;

// An empty field is not checked. rightEnd serves labels that are aligned to the right, whose left
// edge moves with the width of their caption.
struct Place {
    controls::TControl* control;
    std::optional<int> left, width, rightEnd;
};

void ExpectPlaces(std::initializer_list<Place> places, const std::string& where) {
    for (const Place& p : places) {
        const auto& c = *p.control;
        const std::string what = where + ": " + c.Name();
        // Asks whether a number was given, not whether it is nonzero, so the panel's expected left
        // edge of 0 is still compared.
        if (p.left) {
            EXPECT_EQ(c.Left(), *p.left) << what << " left";
        }
        if (p.width) {
            EXPECT_EQ(c.Width(), *p.width) << what << " width";
        }
        if (p.rightEnd) {
            EXPECT_EQ(c.Left() + c.Width(), *p.rightEnd) << what << " right end";
        }
    }
}

// The window 500 wide, ClassSelect 113 wide: every paint puts it at 377.
TEST_F(Layout, WorkedExampleInTheSettledWindow) {
    app.Run();
    PaintUntilSettled();
    // The numbers below all rest on 377. Halved twice it gives 188 and 94, the width of the first
    // bar; the second starts 2 pixels after its end, at 97. Labels on the right end 8 pixels
    // before their bar does, as in 95 - 8 = 87 and 376 - 8 = 368. The mask caption starts at half
    // the panel's width, 188.
    ASSERT_EQ(f().ClassSelect->Left(), 377);
    const auto none = std::nullopt;
    ExpectPlaces(
        {
            {f().FirstOctet, 1, 94, 95},      {f().oct1min, 4, none, none},     {f().oct1max, none, none, 87},
            {f().oct1dec, none, none, 87},    {f().oct1bin, none, none, 87},    {f().sn1, 37, 50, 87},
            {f().sn1d, 37, 50, 87},           {f().SecondOctet, 97, 94, 191},   {f().oct2min, 102, none, none},
            {f().oct2max, none, none, 183},   {f().oct2dec, none, none, 183},   {f().oct2bin, none, none, 183},
            {f().sn2, none, none, 183},       {f().sn2d, f().sn2->Left(), 50, none},
            {f().thirdoctet, 193, 90, 283},   {f().oct3min, 198, none, none},   {f().oct3max, none, none, 275},
            {f().oct3dec, none, none, 275},   {f().oct3bin, none, none, 275},   {f().sn3, none, none, 275},
            {f().sn3d, f().sn3->Left(), 50, none},
            {f().FourthOctet, 287, 89, 376},  {f().oct4min, 292, none, none},   {f().oct4max, none, none, 368},
            {f().oct4dec, none, none, 368},   {f().oct4bin, none, none, 368},   {f().sn4, none, none, 368},
            {f().sn4d, f().sn4->Left(), 50, none},
            {f().snpanel, 0, 377, 377},       {f().masklabel, 188, none, none}, {f().bmax, none, none, 374},
        },
        "worked example");
    EXPECT_EQ(f().BorrowedBits->Top(), 193);

    // The borrowed bits bar starts under the first octet that can be subnetted, at 97, 193 or 287,
    // and reaches to 377, so its width is 377 less its left edge. The last row repeats the first
    // to show that going through the other classes leaves no drift.
    SetSubnetted(true);
    const struct {
        int itemIndex, left, width;
    } bars[] = {{0, 97, 280}, {1, 193, 184}, {2, 287, 90}, {0, 97, 280}};
    for (const auto& b : bars) {
        SelectClass(b.itemIndex);
        const std::string where = "class " + std::to_string(b.itemIndex);
        ExpectPlaces({{f().BorrowedBits, b.left, b.width, 377},
                      {f().bmin, b.left, none, none},
                      {f().borrowed, none, none, b.left - 5},
                      {f().bmax, none, none, 374},
                      {f().FirstOctet, 1, 94, none},
                      {f().FourthOctet, 287, 89, none}},
                     where);
    }
}

TEST_F(Layout, BeforeTheFirstPaintItIsLaidOutForTheDesignedPlace) {
    // Run has not been called, so no paint has moved ClassSelect. A quarter of 328 is 82, which
    // ends the first bar at 83.
    ASSERT_EQ(f().ClassSelect->Left(), 328);
    const auto none = std::nullopt;
    ExpectPlaces({{f().FirstOctet, 1, none, 83},
                  {f().SecondOctet, 85, none, 167},
                  {f().thirdoctet, 169, none, 247},
                  {f().FourthOctet, 251, none, 328},
                  {f().snpanel, 0, 328, none},
                  // Laid out once, from the panel's designed width 305.
                  {f().masklabel, 152, none, none}},
                 "designed");
}

TEST_F(Layout, AnOddLeftEdgeLosesItsRemainderAtEachHalving) {
    // 379 halves to 189 and that to 94, the first bar's width. The second bar takes the other 95
    // of the 189, so the two widths differ by one pixel.
    f().ClassSelect->SetLeft(379);
    ArrangeControls();
    const auto none = std::nullopt;
    ExpectPlaces({{f().FirstOctet, 1, 94, none},
                  {f().SecondOctet, none, 95, none},
                  {f().thirdoctet, none, 91, none},
                  {f().FourthOctet, f().thirdoctet->Left() + 91 + 3, 90, 378}},
                 "379");
}

TEST_F(Layout, ASecondRunWithTheSameInputsChangesNothing) {
    f().ClassSelect->SetLeft(401);
    ArrangeControls();
    ArrangeControls();  // the mask caption follows the panel's width from the run before
    EXPECT_EQ(f().masklabel->Left(), 200);
    int updates = 0;
    // The counters go in after two runs, so only the third is counted. A single control reporting
    // a change to its view would make the test fail.
    ForEachControl([&](controls::TControl& c) { c.SetView([&] { ++updates; }); });
    ArrangeControls();
    EXPECT_EQ(updates, 0);
}

TEST_F(Layout, WithoutAClassTheBorrowedBitsBarStaysAndItsLabelsFollowIt) {
    f().ClassSelect->SetItemIndex(-1);  // raises nothing
    f().BorrowedBits->SetBounds(50, 193, 120, 8);
    ArrangeControls();
    // The inner parentheses keep the commas of the braced rectangle from splitting the macro's
    // arguments.
    EXPECT_EQ(f().BorrowedBits->BoundsRect(), (controls::TRect{50, 193, 120, 8}));
    EXPECT_EQ(f().bmin->Left(), 50);
    // The caption ends 5 pixels before the bar, at 50 - 5.
    EXPECT_EQ(f().borrowed->Left() + f().borrowed->Width(), 45);
}

TEST_F(Layout, ALabelAlignedToABarMovesOnlyWhenItsCaptionWidthChanges) {
    app.Run();
    PaintUntilSettled();
    SetSubnetted(true);
    const int decLeft = f().oct2dec->Left();
    f().SecondOctet->SetPosition(5);  // "0" to "5": same width
    ArrangeControls();
    EXPECT_EQ(f().oct2dec->Left(), decLeft);
    f().SecondOctet->SetPosition(200);  // two more digits
    ArrangeControls();
    // Each digit is 7 pixels wide here, so two more push the left edge 14 to the left while the
    // right end stays at 183.
    EXPECT_EQ(f().oct2dec->Left(), decLeft - 14);
    EXPECT_EQ(f().oct2dec->Left() + f().oct2dec->Width(), 183);
}

}  // namespace
