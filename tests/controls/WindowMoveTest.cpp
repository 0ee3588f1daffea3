// Moving a window: the arrow keys after Alt+F7, the caption bar kept in reach on the desktop
// however a window is moved or the desktop changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/HeadlessPlatform.h"
#include "controls/SpinEdit.h"

using namespace controls;

namespace {

TEST(InReach, KeepsAllOfTheCaptionBarsHeightAndFortyPixelsOfItsWidthOnTheDesktop) {
    const TRect page{0, 0, 1000, 700};
    const TRect workArea{0, 32, 1280, 768};  // under a panel along the top of the screen
    struct Case {
        TRect desktop;
        int left, top;
        int wantLeft, wantTop;
    } cases[] = {
        {page, 100, 50, 100, 50},    // in reach: left as it is
        {page, 960, 673, 960, 673},  // the last place either way
        {page, 961, 674, 960, 673},
        {page, 5000, 5000, 960, 673},
        {page, -259, 0, -259, 0},  // 300 wide: 41 px of the bar on the desktop
        {page, -261, 0, -260, 0},
        {page, -5000, -5000, -260, 0},  // the bar's top is never above the desktop
        {workArea, 10, 0, 10, 32},
        {workArea, 1300, 900, 1240, 773},
        {TRect{0, 0, 30, 20}, 50, 50, -10, 0},  // too small even for the bar: its top stays on it
    };
    for (const Case& c : cases) {
        const TRect at = TForm::InReach({c.left, c.top, 300, 200}, c.desktop);
        EXPECT_EQ(at, (TRect{c.wantLeft, c.wantTop, 300, 200})) << c.left << "," << c.top << " on " << c.desktop.Width;
    }
}

// A 300 x 200 window in viewports round its size: it fits with 8 px round it or not at all, and
// a designed one is shifted left and up, never right or down, until it stands 8 px inside, its
// top left first where the viewport holds no more.
TEST(FitInViewport, FitsWithAMarginAndShiftsADesignedWindowIntoView) {
    using Fit = TForm::TViewportFit;
    struct Case {
        TRect bounds;
        bool designed;
        int width, height;
        Fit want;
    } cases[] = {
        {{100, 50, 300, 200}, true, 1000, 700, {true, 0, 0}},
        {{100, 50, 300, 200}, true, 316, 216, {true, -92, -42}},  // just fits: 8 px inside
        {{100, 50, 300, 200}, true, 315, 700, {false, 0, 0}},
        {{100, 50, 300, 200}, true, 1000, 215, {false, 0, 0}},
        {{600, 450, 300, 200}, true, 800, 600, {true, -108, -58}},
        {{2, 3, 300, 200}, true, 800, 600, {true, 0, 0}},  // too near the top left: never moved on
        {{600, 450, 300, 200}, false, 800, 600, {true, 0, 0}},  // a centred window: no shift
        {{0, 0, 0, -5}, true, 16, 16, {false, 0, 0}},  // an empty window still takes a pixel
        {{0, 0, 300, 200}, true, -1, -1, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        const Fit fit = TForm::FitInViewport(c.bounds, c.designed, c.width, c.height);
        EXPECT_EQ(fit, c.want) << c.bounds.Left << "," << c.bounds.Top << " in " << c.width << "x" << c.height
                               << ": " << fit.Fits << " " << fit.ShiftX << "," << fit.ShiftY;
    }
}

struct Main : TForm {
    explicit Main(TApplication& app) : TForm("Main", app) {
        SetBounds(200, 150, 300, 200);
        ok.SetDefault(true);
        ok.OnClick = [this](TObject&) { ++pressed; };
    }
    TSpinEdit& spin = Add<TSpinEdit>("Spin");
    TButton& ok = Add<TButton>("OK");
    int pressed = 0;
};

struct Help : TForm {
    explicit Help(TApplication& app) : TForm("Help", app) {
        SetPosition(TPosition::poDesktopCenter);
        SetBounds(0, 0, 200, 100);
    }
    TButton& close = Add<TButton>("Close");
};

struct WindowMove : ::testing::Test {
    HeadlessPlatform platform;
    TApplication app{platform};
    Main* main = nullptr;
    Help* help = nullptr;

    void SetUp() override {
        app.CreateForm(main);
        app.CreateForm(help);
        main->spin.SetMaxValue(100);
        app.SetDesktop(TRect{0, 0, 800, 600});
        app.Run();
    }
    // Keys as the focused control of the window hears them.
    void Keys(TForm& form, const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            // A lone character is typed, as a key with no name of its own.
            const auto stroke = key.size() == 1 ? TKeyStroke{} : ParseKeyStroke(key);
            ASSERT_TRUE(stroke) << key;
            ASSERT_TRUE(form.ActiveControl());
            EXPECT_EQ(form.ActiveControl()->KeyStroke(*stroke, key.size() == 1 ? key : ""), TKeyResult::krHandled)
                << key;
        }
    }
    static std::pair<int, int> Place(const TForm& form) { return {form.Left(), form.Top()}; }
};

TEST_F(WindowMove, TheArrowsStepTenPixelsEnterLeavesTheWindowThereEscapePutsItBack) {
    struct Case {
        std::vector<std::string> keys;
        std::pair<int, int> place;
    } cases[] = {
        {{"Right", "Right", "Down", "Escape"}, {200, 150}},
        {{"Right", "Right", "Down", "Left", "Up", "Up", "Enter"}, {210, 140}},
        {{"Shift+Left", "Enter"}, {200, 140}},  // a step whatever else is held
        {{"Enter"}, {200, 140}},
    };
    for (const Case& c : cases) {
        Keys(*main, {"Alt+F7"});
        EXPECT_TRUE(main->Moving());
        Keys(*main, c.keys);
        EXPECT_FALSE(main->Moving());
        EXPECT_EQ(Place(*main), c.place) << c.keys.front() << " ... " << c.keys.back();
    }
    // The place the keys left is the one it shows at again.
    main->Hide();
    main->Show();
    EXPECT_EQ(Place(*main), std::make_pair(200, 140));
}

TEST_F(WindowMove, NoControlHearsAKeyWhileTheMoveLasts) {
    // In the spin edit the arrows step and digits type; on the button Space and Enter press it.
    // Every key is taken (Keys), F6 and F10 too, which another window shown leaves nothing to.
    help->Show();
    app.Activate(main);
    for (TWinControl* focused : std::vector<TWinControl*>{&main->spin, &main->ok}) {
        main->spin.SetValue(5);
        main->FocusControl(*focused, TFocusReason::frOther);
        Keys(*main, {"Alt+F7", "Up", "7", "Tab", "Space", "F6", "F10", "Alt+F7", "Down", "Enter"});
        EXPECT_EQ(Place(*main), std::make_pair(200, 150)) << "up and down again";
        EXPECT_EQ(main->spin.Text(), "5");
        EXPECT_EQ(main->ActiveControl(), focused) << "Tab and the arrows moved no focus";
        EXPECT_EQ(main->pressed, 0) << "no button pressed";
        EXPECT_EQ(app.ActiveForm(), main) << "F6 turned to no window";
    }
    // After the move the keys are the controls' again.
    Keys(*main, {"Enter"});
    EXPECT_EQ(main->pressed, 1);
    main->FocusControl(main->spin, TFocusReason::frOther);
    Keys(*main, {"Up"});
    EXPECT_EQ(main->spin.Value(), 6);
}

TEST_F(WindowMove, StepsStopWhereTheCaptionBarWouldLeaveTheDesktop) {
    main->MoveByUser(740, 560);
    Keys(*main, {"Alt+F7", "Right", "Right", "Down", "Down", "Down", "Down", "Down"});
    EXPECT_EQ(Place(*main), std::make_pair(760, 573));
    Keys(*main, {"Left", "Escape"});
    EXPECT_EQ(Place(*main), std::make_pair(740, 560));
}

// The move ends where the window stands: a press of the pointer anywhere, the keyboard going
// to another window or program, the window hiding.
TEST_F(WindowMove, APressTheKeyboardLeavingOrHidingEndsTheMoveWhereTheWindowStands) {
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"press", [&] { main->EndMove(); }},
        {"another program", [&] { app.Activate(nullptr); }},
        {"another window", [&] { help->Show(); }},
        {"hidden", [&] { main->Hide(); }},
    };
    for (const auto& [name, end] : ends) {
        main->Show();
        app.Activate(main);
        const auto [left, top] = Place(*main);
        Keys(*main, {"Alt+F7", "Right"});
        end();
        EXPECT_FALSE(main->Moving()) << name;
        EXPECT_EQ(Place(*main), std::make_pair(left + 10, top)) << name;
        help->Hide();
    }
}

// A centred window is where the window system centred it, which the model learns when a move
// starts; an Escape puts it back there.
TEST_F(WindowMove, ACentredWindowsMoveStartsWhereTheWindowSystemReportsIt) {
    help->Show();
    EXPECT_FALSE(help->Placed());
    Keys(*help, {"Alt+F7"});
    help->PlacedAt(300, 250);
    Keys(*help, {"Right", "Down"});
    EXPECT_EQ(Place(*help), std::make_pair(310, 260));
    Keys(*help, {"Escape"});
    EXPECT_EQ(Place(*help), std::make_pair(300, 250));
    EXPECT_TRUE(help->Placed());
    // Shown again, it is centred again: its old place is no longer the model's to keep in reach.
    help->Hide();
    help->Show();
    EXPECT_FALSE(help->Placed());
    app.SetDesktop(TRect{0, 0, 200, 150});
    EXPECT_EQ(Place(*help), std::make_pair(300, 250));
}

TEST_F(WindowMove, ANewDesktopMovesTheWindowsItsCaptionBarsLeftBackIntoReach) {
    help->Show();
    help->PlacedAt(700, 500);
    app.SetDesktop(TRect{0, 0, 640, 480});
    EXPECT_EQ(Place(*main), std::make_pair(200, 150)) << "in reach already";
    EXPECT_EQ(Place(*help), std::make_pair(600, 453));
    // A hidden window is kept in reach when it shows again.
    app.SetDesktop(TRect{0, 0, 800, 600});
    help->MoveByUser(700, 500);
    help->Hide();
    main->MoveByUser(700, 500);
    main->Hide();
    app.SetDesktop(TRect{0, 0, 640, 480});
    EXPECT_EQ(Place(*main), std::make_pair(700, 500));
    main->Show();
    EXPECT_EQ(Place(*main), std::make_pair(600, 453));
}

TEST_F(WindowMove, ADragIsKeptInReach) {
    struct Case {
        int left, top;
        std::pair<int, int> place;
    } cases[] = {{300, 200, {300, 200}}, {900, 700, {760, 573}}, {-900, -50, {-260, 0}}};
    for (const Case& c : cases) {
        main->MoveByUser(c.left, c.top);
        EXPECT_EQ(Place(*main), c.place) << c.left << "," << c.top;
    }
}

// Where the window system places the windows itself there is no desktop to keep them on.
TEST_F(WindowMove, WithoutADesktopNoWindowIsMovedByTheKeysOrKeptInReach) {
    app.SetDesktop(std::nullopt);
    const auto alt = *ParseKeyStroke("Alt+F7");
    EXPECT_EQ(main->ActiveControl()->KeyStroke(alt, ""), TKeyResult::krIgnored);
    EXPECT_FALSE(main->Moving());
    main->MoveByUser(-900, 2000);
    EXPECT_EQ(Place(*main), std::make_pair(-900, 2000));
    app.SetDesktop(TRect{0, 0, 800, 600});
    EXPECT_EQ(Place(*main), std::make_pair(-260, 573)) << "a desktop again keeps it in reach";
    // The desktop going during a move (the page turning to its phone layout) ends it.
    Keys(*main, {"Alt+F7", "Right"});
    app.SetDesktop(std::nullopt);
    EXPECT_FALSE(main->Moving());
    main->spin.SetValue(5);
    Keys(*main, {"Up"});
    EXPECT_EQ(main->spin.Value(), 6);
}

}  // namespace
