#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/HeadlessPlatform.h"
#include "controls/ScrollBar.h"
#include "controls/SpinEdit.h"
#include "controls/TabbedNotebook.h"

using controls::TApplication;
using controls::TForm;
using controls::TWinControl;

namespace {

constexpr int kNotch = TWinControl::kWheelNotch;

struct Window : TForm {
    controls::TButton& button = Add<controls::TButton>("Button");
    controls::TSpinEdit& spin = Add<controls::TSpinEdit>("Spin");
    controls::TScrollBar& bar = Add<controls::TScrollBar>("Bar");
    controls::TTabbedNotebook& book = Add<controls::TTabbedNotebook>("Book");

    explicit Window(TApplication& app) : TForm("Window", app) {
        spin.SetMinValue(0);
        spin.SetMaxValue(255);
        spin.SetText("10");
        bar.SetParams(50, 0, 100);
        for (const char* page : {"One", "Two", "Three"}) book.AddPage(page, page);
    }
};

struct Started {
    controls::HeadlessPlatform platform;
    TApplication app{platform};
    Window* w = nullptr;
    Started() {
        app.CreateForm(w);
        app.Run();
    }
};

struct Wheel : ::testing::Test, Started {};

// A mouse's notches and a touchpad's small turns go as far, each way.
TEST_F(Wheel, EveryWholeNotchStepsOnceAndTheRestWaitsForTheNextTurn) {
    struct Case {
        std::vector<int> turns;
        std::string spin;
        int bar;
    } cases[] = {
        {{kNotch}, "11", 49},                 // away from the user: the number up, the bar towards Min
        {{-kNotch, -kNotch}, "8", 52},
        {{3 * kNotch}, "13", 47},
        {{40, 40}, "10", 50},                 // short of a notch: nothing yet
        {{40, 40, 40}, "11", 49},
        {{100, -100, 100, 40}, "11", 49},     // the rest goes both ways
        {{kNotch + 60, 60}, "12", 48},
        // A turn far past any wheel's goes as far as the most notches of one turn, no further.
        {{INT_MAX}, "74", 0},
        {{INT_MAX, kNotch}, "75", 0},
        {{INT_MIN}, "0", 100},
    };
    for (const Case& c : cases) {
        Started fresh;
        for (const int turn : c.turns) {
            EXPECT_TRUE(fresh.w->spin.Wheel(turn));
            EXPECT_TRUE(fresh.w->bar.Wheel(turn));
        }
        EXPECT_EQ(fresh.w->spin.Text(), c.spin) << ::testing::PrintToString(c.turns);
        EXPECT_EQ(fresh.w->bar.Position(), c.bar) << ::testing::PrintToString(c.turns);
    }
}

TEST_F(Wheel, ASpinEditTakesTheFocusFirstAndADisabledBarTakesTheTurnButDoesNotMove) {
    EXPECT_EQ(w->ActiveControl(), &w->button);
    w->spin.Wheel(10);
    EXPECT_EQ(w->ActiveControl(), &w->spin) << "even a turn short of a notch";
    EXPECT_EQ(w->spin.Text(), "10");
    w->bar.SetEnabled(false);
    EXPECT_TRUE(w->bar.Wheel(kNotch)) << "the page under it must not scroll instead";
    EXPECT_EQ(w->bar.Position(), 50);
    EXPECT_FALSE(w->button.Wheel(kNotch)) << "a button has no use for the wheel";
}

TEST_F(Wheel, TheNotebookTurnsThePageAndStopsAtTheEnds) {
    std::vector<int> pages;
    w->book.OnChange = [&](controls::TObject&, int next, bool&) { pages.push_back(next); };
    for (const int turn : {-kNotch, -kNotch, -kNotch, kNotch, kNotch, kNotch}) w->book.Wheel(turn);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 0})) << "towards the user the next page, away the one before";
    EXPECT_EQ(w->book.PageIndex(), 0);
}

// The wheel turns the page under the focus: the notebook takes it, as a click on its tab would.
TEST_F(Wheel, AControlOnThePageThatGoesGivesTheFocusToTheNotebook) {
    controls::TSpinEdit& onPage = w->book.Page(0).Add<controls::TSpinEdit>("OnPage");
    w->FocusControl(onPage, controls::TFocusReason::frMouse);
    w->book.Wheel(-kNotch);
    EXPECT_EQ(w->book.PageIndex(), 1);
    EXPECT_EQ(w->ActiveControl(), &w->book);
    w->FocusControl(w->spin, controls::TFocusReason::frMouse);
    w->book.Wheel(kNotch);
    EXPECT_EQ(w->ActiveControl(), &w->spin) << "a control elsewhere keeps it";
}

}  // namespace
