#include <memory>
#include <string>
#include <vector>

#include "SliderFixture.h"

using controls::TCheckBoxState;
using controls::TLabel;
using controls::TObject;
using controls::TScrollBar;

namespace {

using StartUpState = SliderTest;

TEST_F(StartUpState, ControlsHoldTheirStartUpValuesBeforeTheWindowShows) {
    struct Bar {
        TScrollBar* bar;
        int min, max, position;
        bool enabled;
    } bars[] = {
        {f().FirstOctet, 1, 126, 1, true},  {f().SecondOctet, 0, 255, 0, true}, {f().thirdoctet, 0, 255, 0, true},
        {f().FourthOctet, 0, 255, 0, true}, {f().BorrowedBits, 2, 22, 2, false},
    };
    for (const auto& b : bars) {
        EXPECT_EQ(b.bar->Min(), b.min) << b.bar->Name();
        EXPECT_EQ(b.bar->Max(), b.max) << b.bar->Name();
        EXPECT_EQ(b.bar->Position(), b.position) << b.bar->Name();
        EXPECT_EQ(b.bar->Enabled(), b.enabled) << b.bar->Name();
    }
    for (TScrollBar* octet : {f().FirstOctet, f().SecondOctet, f().thirdoctet, f().FourthOctet}) {
        EXPECT_EQ(octet->Top(), 30);
        EXPECT_EQ(octet->Height(), 8);
    }
    EXPECT_EQ(f().ClassSelect->ItemIndex(), 0);
    EXPECT_EQ(f().Subnetted->State(), TCheckBoxState::cbUnchecked);

    const std::pair<TLabel*, std::string> captions[] = {
        {f().oct1min, "1"},         {f().oct1max, "126"},       {f().oct2min, "0"},         {f().oct2max, "255"},
        {f().oct3min, "0"},         {f().oct3max, "255"},       {f().oct4min, "0"},         {f().oct4max, "255"},
        {f().oct1dec, "1"},         {f().oct1bin, "00000001"},  {f().oct2dec, "0"},         {f().oct2bin, "00000000"},
        {f().oct3dec, "0"},         {f().oct3bin, "00000000"},  {f().oct4dec, "0"},         {f().oct4bin, "00000000"},
        {f().sn1, "11111111"},      {f().sn2, "00000000"},      {f().sn3, "00000000"},      {f().sn4, "00000000"},
        {f().sn1d, "    255"},      {f().sn2d, "0"},            {f().sn3d, "0"},            {f().sn4d, "0"},
        {f().masklabel, "Subnet mask"}, {f().bmin, "2"},        {f().bmax, "22"},
        {f().borrowed, " Bits Borrowed = 2"},
        {f().totalsubnets, "Total number of subnets"},          {f().totalsubnetsno, "4"},
        {f().usablesubnets, "Usable subnets                    "}, {f().useablesubnetsno, "2"},
        {f().totalhosts, "Number of hosts per network"},        {f().totalhostsno, "16777216"},
        {f().usablehosts, "Useable hosts per network"},         {f().usablehostsno, "16777214"},
        {f().totalusablehosts, "Total Usable hosts "},          {f().totalusablehostsno, "33554428"},
        {f().thissubnet, "Subnet number 0 not a useable subnet "}, {f().thishost, "Network address "},
        {f().subnetportion, "00"},  {f().hostportion, std::string(22, '0')},
    };
    for (const auto& [label, caption] : captions) EXPECT_EQ(label->Caption(), caption) << label->Name();
    for (TLabel* limit : {f().oct1min, f().oct1max, f().oct2min, f().oct2max, f().oct3min, f().oct3max,
                          f().oct4min, f().oct4max})
        EXPECT_EQ(limit->Top(), 15) << limit->Name();

    for (controls::TControl* hidden : std::initializer_list<controls::TControl*>{
             f().bmin, f().bmax, f().borrowed, f().subnetportion, f().hostportion, f().Status})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_TRUE(f().snpanel->Visible());
    EXPECT_FALSE(f().totalsubnetsno->Showing());  // inside the hidden Status panel

    EXPECT_EQ(f().BoundsRect(), (controls::TRect{211, 117, 500, 400}));
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(f().ClassSelect->Left(), 328);  // no paint has moved it yet
}

// Builds the main window as CreateForm does, but with every handler recorded, so the test sees
// the order they run in.
TEST(StartUpCascade, FirstOctetChangeRunsTwiceAndTheOtherOctetsNever) {
    controls::TScopedTextMeasurer measurer(SevenPerChar);
    controls::HeadlessPlatform platform;
    controls::TApplication app(platform);
    auto form = std::make_unique<TSnform>(app);
    Snform = form.get();
    std::vector<std::string> runs;
    RecordHandlerRuns(*form, runs);

    form->Created();

    EXPECT_EQ(runs, (std::vector<std::string>{
                        "FormResize", "FormResize",  // the new width and height: no paint while hidden
                        "FirstOctetChange 126 class -1 bits 0", "FirstOctetChange 1 class -1 bits 0",
                        "ClassSelectClick class 0 bits 0", "BorrowedBitsChange 2",
                        // Still checked from the description until now: the /10 mask.
                        "SubnettedClick sn2 11000000"}));
    Snform = nullptr;
}

TEST_F(StartUpState, ReselectingTheSelectedClassChangesNothing) {
    app.Run();
    PaintUntilSettled();
    const auto before = Snapshot();
    int clicks = 0;
    auto handler = f().ClassSelect->OnClick;
    f().ClassSelect->OnClick = [&](TObject& s) { ++clicks; handler(s); };
    SelectClass(0);
    f().ClassSelect->SetItemIndex(0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Snapshot(), before);
}

using Painting = SliderTest;

TEST_F(Painting, TheShownWindowSettlesWithClassSelectAtTheRightAndThenStopsPainting) {
    app.Run();
    ASSERT_TRUE(f().Visible());
    // The first paint moves ClassSelect, the next lays out for it, the last brings the mask
    // caption to the middle of the panel's new width.
    EXPECT_EQ(PaintUntilSettled(), 3);
    EXPECT_EQ(f().ClassSelect->Left(), 377);
    EXPECT_EQ(f().ClassSelect->Top(), 4);
    EXPECT_EQ(f().Subnetted->Left(), 380);
    EXPECT_EQ(f().Subnetted->Top(), 168);
    EXPECT_EQ(f().FirstOctet->Width(), 94);  // laid out for 377, not for 328
    EXPECT_EQ(f().snpanel->Width(), 377);

    // An idle, settled window: a further paint tells no control's view anything.
    int updates = 0;
    ForEachControl([&](controls::TControl& c) { c.SetView([&] { ++updates; }); });
    f().Paint();
    f().Paint();
    EXPECT_EQ(updates, 0);
}

TEST_F(Painting, ResizeKeepsTheMinimumAndRepaintsAShownWindowAtOnce) {
    f().SetWidth(300);  // hidden: raised back, but nothing is painted
    EXPECT_EQ(f().Width(), 500);
    EXPECT_EQ(f().ClassSelect->Left(), 328);

    app.Run();
    PaintUntilSettled();
    f().ClassSelect->SetLeft(200);
    f().SetHeight(100);
    EXPECT_EQ(f().Height(), 350);
    EXPECT_EQ(f().ClassSelect->Left(), 377);  // the repaint inside the resize moved it back

    for (const int narrower : {499, 450, 400, 1}) {
        f().SetWidth(narrower);
        EXPECT_EQ(f().Width(), 500) << narrower;
    }
    f().SetHeight(349);
    EXPECT_EQ(f().Height(), 350);

    f().SetWidth(640);  // wider is kept; the repaint places the group against the new width
    EXPECT_EQ(f().Width(), 640);
    EXPECT_EQ(f().ClassSelect->Left(), 640 - 113 - 10);
    EXPECT_EQ(f().Subnetted->Left(), 640 - 113 - 10 + 3);
}

}  // namespace
