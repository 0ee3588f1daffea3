#include <string>

#include "SliderFixture.h"
#include "tests/ReadingOrder.h"

using controls::TLabel;
using controls::TMainMenu;
using controls::TObject;

namespace {

class Windows : public SliderTest {
protected:
    void SetUp() override {
        SliderTest::SetUp();
        // Run shows the main window, which StartUp leaves hidden. On the headless platform it
        // returns, so the test body goes on with the window up.
        app.Run();
    }
};

TEST_F(Windows, StartUpMakesThreeWindowsTheMainOneFirstAndShowsOnlyIt) {
    EXPECT_EQ(app.Title(), "Subnet Calculator");
    // A wrong count stops the test here, before the entries are indexed below.
    ASSERT_EQ(app.Forms().size(), 3u);
    EXPECT_EQ(app.MainForm(), Snform);
    EXPECT_EQ(app.Forms()[1].get(), BriefHelp);
    EXPECT_EQ(app.Forms()[2].get(), aboutform);
    EXPECT_TRUE(Snform->Visible());
    EXPECT_FALSE(BriefHelp->Visible());
    EXPECT_FALSE(aboutform->Visible());
    EXPECT_EQ(Snform->Caption(), "Subnet Calculator");
    EXPECT_EQ(BriefHelp->Caption(), "Subnet Calculator Help");
    EXPECT_EQ(aboutform->Caption(), "About this Subnet Calculator");
}

// Every line of both windows, its place and its text exactly, double spaces and all.
// A screen reader, and the page's narrow layout, go through the windows in their reading order:
// each octet with its limits and figures, the borrowed bits by their caption, the mask's bytes
// in order and each count after its caption. The focus order stays the design's.
TEST_F(Windows, TheWindowsAreReadCaptionByCaptionAndOctetByOctet) {
    for (const auto& window : app.Forms()) {
        SCOPED_TRACE(window->Name());
        reading::ExpectCaptionsBeforeWhatTheyDescribe(*window);
    }
    std::vector<std::string> read;
    for (const controls::TControl* c : Snform->ReadingOrder()) read.push_back(c->Name());
    const std::vector<std::string> octets(read.begin(), read.begin() + 20);
    EXPECT_EQ(octets, (std::vector<std::string>{"oct1min", "oct1max", "FirstOctet", "oct1dec", "oct1bin",
                                                "oct2min", "oct2max", "SecondOctet", "oct2dec", "oct2bin",
                                                "oct3min", "oct3max", "thirdoctet", "oct3dec", "oct3bin",
                                                "oct4min", "oct4max", "FourthOctet", "oct4dec", "oct4bin"}));
    EXPECT_EQ(read.size(), Snform->Controls().size());
    EXPECT_EQ(Snform->Controls().front()->Name(), "FirstOctet") << "the focus order";
}

// Every line of both windows, its place and its text exactly, double spaces and all.
TEST_F(Windows, TheHelpAndAboutLinesAsDesigned) {
    const struct {
        TLabel* label;
        int top;
        const char* caption;
    } lines[] = {
        {BriefHelp->Label1, 8, "Along the top of the window are four sliders that allow you to change the IP address"},
        {BriefHelp->Label2, 24, "that you wish to examine."},
        {BriefHelp->Label3, 48, "The class of network is set by means of  the radio buttons to the right."},
        {BriefHelp->Label4, 72, "The subnet calculation is enabled by the checkbox near the right of  the window."},
        {BriefHelp->Label5, 96, "Notice that the division of the binary string just above the slider that determines"},
        {BriefHelp->Label6, 112, "how many bits are 'borrowed' . This corresponds to the division between the"},
        {BriefHelp->Label7, 128, "sub-net and host fields of the address."},
        {BriefHelp->Label8, 152, "To highlight the special conditions when either of these fields are either all zeros"},
        {BriefHelp->Label9, 168, "or all ones, they are highlighted, and additional commentary appears in the panel at"},
        {BriefHelp->Label10, 184, "the bottom of the window."},
        {aboutform->Label1, 16, "Lashed together to try and provide an insight into how subnet calculations work ..."},
        {aboutform->Label2, 40, " "},
        {aboutform->Label3, 56, ""},
        {aboutform->Label4, 72, ""},
    };
    for (const auto& l : lines) {
        // Both windows have labels named Label1 to Label4, so a failure needs the parent's name to
        // tell them apart.
        const std::string where = l.label->Parent()->Name() + "." + l.label->Name();
        EXPECT_EQ(l.label->Caption(), l.caption) << where;
        EXPECT_EQ(l.label->Left(), 15) << where;
        EXPECT_EQ(l.label->Top(), l.top) << where;
        EXPECT_EQ(l.label->Height(), 13) << where;
        // Sized to the text, except the about window's second line, which wraps within 369.
        const int width = l.label == aboutform->Label2 ? 369 : SevenPerChar(l.caption, {});
        // The 25 characters of BriefHelp's Label2 make it 175 wide; an empty caption gives 0.
        EXPECT_EQ(l.label->Width(), width) << where;
    }
    // The casts give the list a single element type, since the two pointers are of different form
    // classes.
    for (controls::TForm* window : {static_cast<controls::TForm*>(BriefHelp), static_cast<controls::TForm*>(aboutform)})
        EXPECT_EQ(window->BoundsRect(), (controls::TRect{200, 108, 435, 300})) << window->Name();
    EXPECT_EQ(BriefHelp->Button1->BoundsRect(), (controls::TRect{328, 240, 73, 25}));
    EXPECT_EQ(aboutform->Button1->BoundsRect(), (controls::TRect{336, 240, 75, 25}));
    EXPECT_EQ(BriefHelp->Button1->Caption(), "Close");
    EXPECT_EQ(aboutform->Button1->Caption(), "Close");
}

TEST_F(Windows, TheMenuShowsEachWindowOnceAndCloseHidesOnlyItsOwn) {
    TMainMenu& menu = *f().MainMenu1;
    ASSERT_EQ(menu.Items().Items().size(), 2u);
    EXPECT_EQ(menu.Items().Items()[0]->Caption(), "File");
    EXPECT_EQ(menu.Items().Items()[1]->Caption(), "Help");
    // Despite its caption, this item opens the help window, not the main one.
    EXPECT_EQ(f().SubnetCalculator1->Caption(), "Subnet Calculator");

    int helpShows = 0;
    // Counting OnShow tells a real change from hidden to shown apart from a click that finds the
    // window already up, which Visible alone could not.
    BriefHelp->OnShow = [&](TObject&) { ++helpShows; };
    f().SubnetCalculator1->Click();
    f().SubnetCalculator1->Click();  // already shown: not brought forward, not shown again
    f().About1->Click();
    EXPECT_EQ(helpShows, 1);
    EXPECT_TRUE(BriefHelp->Visible());
    EXPECT_TRUE(aboutform->Visible());
    // Neither window was run modally, so both can stay open beside the main one.
    EXPECT_EQ(platform.modalRuns, 0);

    BriefHelp->Button1->Click();
    EXPECT_FALSE(BriefHelp->Visible());
    EXPECT_TRUE(aboutform->Visible());
    EXPECT_TRUE(Snform->Visible());
    // Now the roles are swapped: help comes back and about closes, which shows that neither Close
    // button acts on the other window.
    f().SubnetCalculator1->Click();
    aboutform->Button1->Click();
    EXPECT_TRUE(BriefHelp->Visible());
    EXPECT_FALSE(aboutform->Visible());
}

// The menu item of a window that shows behind the main window leaves it there, as the design
// wants it: the window is shown already.
TEST_F(Windows, TheMenuLeavesAShownWindowWhereItIs) {
    f().SubnetCalculator1->Click();
    app.Activate(Snform);  // the user clicked the main window
    f().SubnetCalculator1->Click();
    EXPECT_EQ(app.ActiveForm(), Snform);
    EXPECT_TRUE(BriefHelp->Visible());
}

// Escape presses the Close button of either window, whichever control of it has the focus, and
// closes only that window; in the main window it does nothing.
TEST_F(Windows, EscapeClosesTheHelpAndTheAboutWindowAsTheirCloseButtonsDo) {
    const auto escape = *controls::ParseKeyStroke("Escape");
    f().SubnetCalculator1->Click();
    f().About1->Click();
    EXPECT_EQ(BriefHelp->ActiveControl(), BriefHelp->Button1);
    EXPECT_EQ(BriefHelp->Button1->KeyStroke(escape, ""), controls::TKeyResult::krHandled);
    EXPECT_FALSE(BriefHelp->Visible());
    EXPECT_TRUE(aboutform->Visible());
    EXPECT_EQ(aboutform->Button1->KeyStroke(escape, ""), controls::TKeyResult::krHandled);
    EXPECT_FALSE(aboutform->Visible());
    EXPECT_TRUE(Snform->Visible());
    EXPECT_EQ(f().Subnetted->KeyStroke(escape, ""), controls::TKeyResult::krIgnored);
    EXPECT_FALSE(app.Terminated());
}

TEST_F(Windows, AWindowClosedByItsCloseBoxComesBackWhereItWas) {
    f().SubnetCalculator1->Click();
    BriefHelp->SetBounds(40, 50, 600, 420);  // the user moved and sized it
    // The bounds survive because the form is only hidden: the next click shows it at 40, 50, not
    // at the designed 200, 108.
    BriefHelp->Close();
    EXPECT_FALSE(BriefHelp->Visible());
    EXPECT_FALSE(app.Terminated());
    f().SubnetCalculator1->Click();
    EXPECT_TRUE(BriefHelp->Visible());
    EXPECT_EQ(BriefHelp->BoundsRect(), (controls::TRect{40, 50, 600, 420}));
    EXPECT_EQ(BriefHelp->Label1->Caption(),
              "Along the top of the window are four sliders that allow you to change the IP address");
}

TEST_F(Windows, ExitEndsTheProgramWithSecondaryWindowsOpen) {
    f().SubnetCalculator1->Click();
    f().About1->Click();
    f().Exit1->Click();
    EXPECT_TRUE(app.Terminated());
    // The application's own flag is not enough; the platform must have been told to end as well.
    EXPECT_TRUE(platform.terminated);
}

TEST_F(Windows, ClosingTheMainWindowEndsTheProgramLikeExit) {
    // The same call on BriefHelp leaves the application running; on the main form it terminates
    // it.
    Snform->Close();
    EXPECT_TRUE(app.Terminated());
}

}  // namespace
