#include <string>

#include "SliderFixture.h"

namespace {

class Windows : public SliderTest {
protected:
    void SetUp() override {
        SliderTest::SetUp();
        app.Run();
    }
};

TEST_F(Windows, StartUpMakesThreeWindowsTheMainOneFirstAndShowsOnlyIt) {
    EXPECT_EQ(app.Title(), "Subnet Calculator");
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
    EXPECT_EQ(BriefHelp->Label3->Caption(), "The class of network is set by means of  the radio buttons to the right.");
    EXPECT_EQ(BriefHelp->Label6->Caption(),
              "how many bits are 'borrowed' . This corresponds to the division between the");
    EXPECT_EQ(aboutform->Label2->Width(), 369);  // wraps within its width rather than sizing itself
}

TEST_F(Windows, TheMenuShowsEachWindowOnceAndCloseHidesOnlyItsOwn) {
    TMainMenu& menu = *f().MainMenu1;
    ASSERT_EQ(menu.Items().Items().size(), 2u);
    EXPECT_EQ(menu.Items().Items()[0]->Caption(), "File");
    EXPECT_EQ(menu.Items().Items()[1]->Caption(), "Help");
    EXPECT_EQ(f().SubnetCalculator1->Caption(), "Subnet Calculator");

    int helpShows = 0;
    BriefHelp->OnShow = [&](TObject&) { ++helpShows; };
    f().SubnetCalculator1->Click();
    f().SubnetCalculator1->Click();  // already shown: not brought forward, not shown again
    f().About1->Click();
    EXPECT_EQ(helpShows, 1);
    EXPECT_TRUE(BriefHelp->Visible());
    EXPECT_TRUE(aboutform->Visible());
    EXPECT_EQ(platform.modalRuns, 0);

    BriefHelp->Button1->Click();
    EXPECT_FALSE(BriefHelp->Visible());
    EXPECT_TRUE(aboutform->Visible());
    EXPECT_TRUE(Snform->Visible());
    f().SubnetCalculator1->Click();
    aboutform->Button1->Click();
    EXPECT_TRUE(BriefHelp->Visible());
    EXPECT_FALSE(aboutform->Visible());
}

TEST_F(Windows, AWindowClosedByItsCloseBoxComesBackWhereItWas) {
    f().SubnetCalculator1->Click();
    BriefHelp->SetBounds(40, 50, 600, 420);  // the user moved and sized it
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
    EXPECT_TRUE(platform.terminated);
}

TEST_F(Windows, ClosingTheMainWindowEndsTheProgramLikeExit) {
    Snform->Close();
    EXPECT_TRUE(app.Terminated());
}

}  // namespace
