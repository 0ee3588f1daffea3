/*
 * Checks what a form does as a window: sizing, resize and paint events, showing and closing, its
 * menu, and when a control's view is told of a change. The fixture creates two forms but does not
 * run the application, so tests that need a shown window call Run themselves. Handlers on the
 * first form write to one shared event log, which tests clear when earlier steps would blur the
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/HeadlessPlatform.h"
#include "controls/Label.h"
#include "controls/Menu.h"

using controls::HeadlessPlatform;
using controls::TApplication;
using controls::TForm;
using controls::TLabel;
using controls::TObject;

namespace {

struct Window : TForm {
    explicit Window(TApplication& app) : TForm("Window", app) {}
};

struct FormEvents : ::testing::Test {
    HeadlessPlatform platform;
    TApplication app{platform};
    Window* main = nullptr;
    Window* second = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        app.CreateForm(main);
        app.CreateForm(second);
        // Sized before OnResize is attached, so the log starts empty; later tests rely on this 500
        // by 400.
        main->SetBounds(10, 10, 500, 400);
        main->OnResize = [this](TObject&) { events.push_back("resize " + std::to_string(main->Width())); };
        main->OnPaint = [this](TObject&) { events.push_back("paint"); };
    }
};

// The user's sizing keeps the frame, the caption bar's close box and the menu bar whole, in
// every binding alike; a program's own setting is not held to it.
TEST_F(FormEvents, TheUserSizesAWindowNoSmallerThanItsFrameCaptionAndMenu) {
    struct Case {
        int width, height, shownWidth, shownHeight;
    } cases[] = {
        {300, 200, 300, 200},
        {0, 0, 2 * TForm::kFrameWidth + TForm::kMinClientWidth, TForm::kTitleHeight + TForm::kFrameWidth},
        {-50, 1000, 2 * TForm::kFrameWidth + TForm::kMinClientWidth, 1000},
    };
    // Width and height are limited separately: in the last row -50 is raised to the minimum while
    // 1000 stays.
    for (const Case& c : cases) {
        main->SizeByUser(c.width, c.height);
        EXPECT_EQ(main->Width(), c.shownWidth) << c.width;
        EXPECT_EQ(main->Height(), c.shownHeight) << c.height;
        EXPECT_GE(main->ClientHeight(), 0);
    }
    main->CreateMenu("MainMenu1");
    main->SizeByUser(0, 0);
    EXPECT_EQ(main->ClientHeight(), 0) << "the menu bar stays whole";
    main->SetBounds(10, 10, 20, 20);
    EXPECT_EQ(main->Width(), 20);
}

TEST_F(FormEvents, ResizeRunsForNewSizesOnlyNestedInTheSetting) {
    main->SetLeft(50);
    // Repeats the position just set and the size from the fixture, so neither call changes the
    // size and no resize is logged.
    main->SetBounds(50, 10, 500, 400);
    EXPECT_TRUE(events.empty());
    main->OnResize = [this](TObject&) {
        events.push_back("resize " + std::to_string(main->Width()));
        if (main->Width() < 500) main->SetWidth(500);  // a minimum, as a program keeps one
    };
    // The handler logs 300 and sets 500, which runs it again inside the first call; 500 is not
    // below the minimum, so the nesting ends there. When this call returns, the width is already
    // 500.
    main->SetWidth(300);
    EXPECT_EQ(main->Width(), 500);
    EXPECT_EQ(events, (std::vector<std::string>{"resize 300", "resize 500"}));
    events.clear();
    main->SetHeight(350);
    // The handler logs the width, so a change of height alone shows up as the unchanged 500.
    EXPECT_EQ(events, (std::vector<std::string>{"resize 500"}));
}

TEST_F(FormEvents, RepaintPaintsAShownFormAtOnceAndAHiddenOneNot) {
    main->Repaint();
    EXPECT_TRUE(events.empty());
    app.Run();
    EXPECT_TRUE(events.empty());  // headless, painting is for the platform or the test to do
    main->Repaint();
    EXPECT_EQ(events, std::vector<std::string>{"paint"});
    main->Paint();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(FormEvents, SecondaryWindowsShowWithoutModalityAndOnlyOnce) {
    int shows = 0;
    // Attached before Run, so the final count of 1 covers the start of the application as well as
    // both Show calls.
    second->OnShow = [&](TObject&) { ++shows; };
    app.Run();
    second->Show();
    second->Show();  // already shown: not again
    EXPECT_TRUE(second->Visible());
    EXPECT_FALSE(second->Modal());
    EXPECT_EQ(platform.modalRuns, 0);
    EXPECT_EQ(shows, 1);
    second->Close();  // a secondary window's close box hides it
    EXPECT_FALSE(second->Visible());
    EXPECT_FALSE(app.Terminated());
    main->Close();
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(platform.terminated);
}

TEST_F(FormEvents, MenuItemsRaiseTheirClickAndTheBarTakesClientHeight) {
    EXPECT_EQ(main->ClientHeight(), 400 - TForm::kTitleHeight - TForm::kFrameWidth);
    controls::TMainMenu& menu = main->CreateMenu("MainMenu1");
    EXPECT_EQ(main->Menu(), &menu);
    EXPECT_EQ(main->ClientHeight(), 400 - TForm::kTitleHeight - TForm::kFrameWidth - TForm::kMenuBarHeight);
    // Sets the area inside the frame: the outer height has to make room for caption, frame and
    // menu bar for ClientHeight to come out at 388.
    main->SetClientSize(538, 388);
    EXPECT_EQ(main->ClientHeight(), 388);
    // The new client size has raised a resize event; without clearing, it would stand before the
    // click in the log.
    events.clear();
    controls::TMenuItem& file = menu.Items().Add("File1", "File");
    controls::TMenuItem& exit = file.Add("Exit1", "Exit");
    exit.OnClick = [this](TObject& sender) { events.push_back("click " + sender.Name()); };
    file.Click();  // a menu without a handler: nothing
    exit.Click();
    EXPECT_EQ(events, std::vector<std::string>{"click Exit1"});
    EXPECT_EQ(menu.Items().Items().front()->Items().front()->Caption(), "Exit");
}

TEST_F(FormEvents, UnchangedBoundsTellTheViewNothing) {
    TLabel& label = main->Add<TLabel>("Label");
    label.SetBounds(1, 2, 3, 4);
    int updates = 0;
    // Installed after the first SetBounds, so the count starts with the label already at 1, 2, 3,
    // 4. The next two calls repeat those values; only moving the top from 2 to 5 reaches the view.
    label.SetView([&] { ++updates; });
    label.SetBounds(1, 2, 3, 4);
    label.SetLeft(1);
    EXPECT_EQ(updates, 0);
    label.SetTop(5);
    EXPECT_EQ(updates, 1);
}

}  // namespace
