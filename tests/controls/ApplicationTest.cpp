/*
 * Takes an application and its forms through their life on a headless platform: the main form is
 * shown and ends the program when closed, a modal form runs with or without waiting, and
 * exceptions from handlers are caught and reported. The platform records what reaches it, such as
 * modal runs, errors and termination, and the tests compare those records with the state of the
 * forms. Layout, inherited colours and view updates are checked on the same controls or on a panel
 * standing alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "controls/Button.h"
#include "controls/HeadlessPlatform.h"
#include "controls/Panel.h"

using namespace controls;

namespace {

// Three panels with different alignments fill the client area, and the handler counts how often
// the form is shown.
struct Window : TForm {
    explicit Window(TApplication& app) : TForm("Window", app) {
        SetBounds(0, 0, 208, 127);  // a client area of 200 x 100
        auto& top = Add<TPanel>("Top");
        top.SetHeight(20);
        top.SetAlign(TAlign::alTop);
        auto& left = Add<TPanel>("Left");
        left.SetWidth(30);
        left.SetAlign(TAlign::alLeft);
        auto& rest = Add<TPanel>("Rest");
        rest.SetAlign(TAlign::alClient);
        button = &rest.Add<TButton>("Button");
        OnShow = [this](TObject&) { ++shows; };
    }
    TButton* button;
    int shows = 0;
};

// The platform is declared first because the application is constructed from it. Neither form is
// shown until a test calls Run, Show or ShowModal.
struct App : ::testing::Test {
    HeadlessPlatform platform;
    TApplication app{platform};
    Window* main = nullptr;
    Window* second = nullptr;

    void SetUp() override {
        app.CreateForm(main);
        app.CreateForm(second);
    }
};

TEST_F(App, TheFirstFormIsTheMainWindow) {
    EXPECT_EQ(app.MainForm(), main);
    app.Run();
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(main->shows, 1);
    EXPECT_FALSE(second->Visible());
}

TEST_F(App, ClosingTheMainWindowEndsTheProgramAndOthersHide) {
    app.Run();
    second->Show();
    // The same Close has two outcomes: on this form it only hides, while on the main form below it
    // also terminates the application and tells the platform.
    second->Close();
    EXPECT_FALSE(second->Visible());
    EXPECT_FALSE(app.Terminated());
    main->Close();
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(platform.terminated);
}

TEST_F(App, ShowModalReturnsWithTheFormHidden) {
    // Runs while the form is up, which is the one moment at which Visible and Modal can both be
    // seen true. Closing the form here is what leaves it hidden when ShowModal returns.
    platform.onModal = [&](TForm& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(f.Modal());
        f.Close();
    };
    second->ShowModal();
    EXPECT_EQ(platform.modalRuns, 1);
    EXPECT_EQ(second->shows, 1);
    EXPECT_FALSE(second->Visible());
    EXPECT_FALSE(second->Modal());
}

// The page's way: it cannot wait, so ShowModal returns at once with the form up and modal, and
// the modal showing ends when the form is hidden.
struct NoWaitPlatform : HeadlessPlatform {
    bool ModalWaits() const override { return false; }
};

TEST(ModalWithoutWaiting, ShowModalReturnsWithTheFormModalUntilItIsHidden) {
    NoWaitPlatform platform;
    TApplication app{platform};
    Window* main = nullptr;
    Window* second = nullptr;
    app.CreateForm(main);
    app.CreateForm(second);
    second->ShowModal();
    // The platform is asked to run the modal form even though it does not wait, so the count rises
    // just as it does for one that waits.
    EXPECT_EQ(platform.modalRuns, 1);
    EXPECT_TRUE(second->Visible());
    EXPECT_TRUE(second->Modal());
    second->Close();
    EXPECT_FALSE(second->Visible());
    EXPECT_FALSE(second->Modal());
    second->ShowModal();
    EXPECT_TRUE(second->Modal()) << "shown modally again";
}

TEST_F(App, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn) {
    main->button->OnClick = [](TObject&) { throw std::runtime_error("Invalid floating point operation"); };
    // Dispatch is where exceptions stop. A std::exception is reported with its own text; the
    // thrown int has none and becomes "Unknown error". The last Dispatch shows that handlers still
    // run afterwards.
    app.Dispatch([&] { main->button->Click(); });
    app.Dispatch([&] { throw 42; });
    int clicks = 0;
    main->button->OnClick = [&](TObject&) { ++clicks; };
    app.Dispatch([&] { main->button->Click(); });
    EXPECT_EQ(platform.errors, (std::vector<std::string>{"Invalid floating point operation", "Unknown error"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(App, AlignedControlsShareTheClientArea) {
    const auto& c = main->Controls();
    // The top panel takes the full width of 200 and a height of 20. The left one gets 30 of the
    // remaining 80 high strip, and the client panel what is left: 200 - 30 = 170 wide.
    EXPECT_EQ(c[0]->BoundsRect(), (TRect{0, 0, 200, 20}));
    EXPECT_EQ(c[1]->BoundsRect(), (TRect{0, 20, 30, 80}));
    EXPECT_EQ(c[2]->BoundsRect(), (TRect{30, 20, 170, 80}));
    main->SetClientSize(300, 200);
    // Only the client panel grows in both directions: 300 - 30 = 270 by 200 - 20 = 180.
    EXPECT_EQ(c[2]->BoundsRect(), (TRect{30, 20, 270, 180}));
}

TEST(Control, ColourAndFontComeFromTheParentUntilSet) {
    TPanel parent{"Parent"};
    auto& child = parent.Add<TButton>("Child");
    parent.SetColor(clYellow);
    parent.SetFont({.Name = "Courier New", .Height = -13});
    EXPECT_EQ(child.Color(), clYellow);
    EXPECT_EQ(child.Font().Name, "Courier New");
    child.SetColor(clRed);
    // The parent changes after the child has a colour of its own, which shows that a set colour is
    // not overwritten from above.
    parent.SetColor(clAqua);
    EXPECT_EQ(child.Color(), clRed);
}

TEST(Control, UnchangedBoundsShowNothing) {
    TPanel panel{"Panel"};
    int views = 0;
    panel.SetView([&] { ++views; });
    panel.SetBounds(1, 2, 3, 4);
    panel.SetBounds(1, 2, 3, 4);
    panel.SetLeft(1);
    // Left is already 1, so of the three calls only the first changed anything and reached the
    // view.
    EXPECT_EQ(views, 1);
}

}  // namespace
