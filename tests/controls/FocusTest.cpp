#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/HeadlessPlatform.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/SpinEdit.h"
#include "controls/TabbedNotebook.h"

using controls::HeadlessPlatform;
using controls::TApplication;
using controls::TFocusReason;
using controls::TForm;
using controls::TKey;
using controls::TKeyResult;
using controls::TObject;
using controls::TWinControl;

namespace {

// Tab stops in a panel and on two notebook pages, among controls that take no focus.
struct Window : TForm {
    // The reference members are initialized in the order written, so each parent must stand above
    // the controls added to it. That order is also the order of the tab stops the tests expect.
    controls::TPanel& panel = Add<controls::TPanel>("Panel");
    controls::TButton& exit = panel.Add<controls::TButton>("Exit");
    controls::TLabel& label = panel.Add<controls::TLabel>("Label");
    controls::TButton& about = panel.Add<controls::TButton>("About");
    controls::TTabbedNotebook& notebook = Add<controls::TTabbedNotebook>("Notebook");
    controls::TTabPage& first = notebook.AddPage("First", "First");
    controls::TTabPage& second = notebook.AddPage("Second", "Second");
    controls::TSpinEdit& spin = first.Add<controls::TSpinEdit>("Spin");
    controls::TCheckBox& box = first.Add<controls::TCheckBox>("Box");
    controls::TSpinEdit& other = second.Add<controls::TSpinEdit>("Other");
    std::vector<std::string> changes;

    explicit Window(TApplication& app) : TForm("Window", app) {
        // Range and text are set before OnChange is attached, so the log starts empty with "5" in
        // the edit.
        spin.SetMinValue(1);
        spin.SetMaxValue(255);
        spin.SetText("5");
        spin.OnChange = [this](TObject&) { changes.push_back(spin.Text()); };
    }

    std::vector<std::string> Stops() {
        std::vector<std::string> names;
        for (TWinControl* c : TabStops()) names.push_back(c->Name());
        return names;
    }
};

struct Focus : ::testing::Test {
    HeadlessPlatform platform;
    TApplication app{platform};
    Window* window = nullptr;

    void SetUp() override {
        app.CreateForm(window);
        app.Run();
    }
    std::string Active() const { return window->ActiveControl() ? window->ActiveControl()->Name() : "none"; }
};

// The order a reader goes through a panel is named apart from its focus order, which stays:
// the children named first, the others after them as they were added, a stranger or a second
// naming of a child left out.
TEST_F(Focus, AReadingOrderOfItsOwnLeavesTheFocusOrder) {
    const auto names = [](const TWinControl& parent) {
        std::vector<std::string> order;
        for (const controls::TControl* c : parent.ReadingOrder()) order.push_back(c->Name());
        return order;
    };
    EXPECT_EQ(names(window->panel), (std::vector<std::string>{"Exit", "Label", "About"})) << "as they were added";
    window->panel.SetReadingOrder({&window->about, &window->spin, &window->about, &window->label});
    EXPECT_EQ(names(window->panel), (std::vector<std::string>{"About", "Label", "Exit"}));
    EXPECT_EQ(window->Stops(), (std::vector<std::string>{"Exit", "About", "Notebook", "Spin", "Box"}));
    window->SelectNext(true);
    EXPECT_EQ(Active(), "About");
}

TEST_F(Focus, TabGoesRoundTheShownAndEnabledStopsInTheirOrder) {
    // The label takes no focus, and Other lies on the page not shown, so neither is a stop.
    EXPECT_EQ(window->Stops(), (std::vector<std::string>{"Exit", "About", "Notebook", "Spin", "Box"}));
    EXPECT_EQ(Active(), "Exit") << "a shown form gives the focus to its first stop";
    std::vector<std::string> visited;
    // Five steps over five stops end where they began, on Exit, which covers the turn from the
    // last stop to the first.
    for (int i = 0; i < 5; ++i) {
        window->SelectNext(true);
        visited.push_back(Active());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"About", "Notebook", "Spin", "Box", "Exit"}));
    window->SelectNext(false);
    EXPECT_EQ(Active(), "Box");
    window->box.SetEnabled(false);
    window->notebook.SetPageIndex(1);
    EXPECT_EQ(window->Stops(), (std::vector<std::string>{"Exit", "About", "Notebook", "Other"}));
}

TEST_F(Focus, LeavingASpinEditClampsItAndTheFocusByTabSelectsAll) {
    window->FocusControl(window->spin, TFocusReason::frMouse);
    window->spin.SelectAll();
    // With everything selected the "0" replaces the "5", which logs "0". That is below the minimum
    // of 1, but it stays until the focus leaves; then it is raised to 1, which logs "1".
    window->spin.KeyPress("0");
    window->SelectNext(true);  // to the check box: the spin edit is left
    EXPECT_EQ(window->changes, (std::vector<std::string>{"0", "1"}));
    // Goes back from the check box to the spin edit. The selected "1" shows both the clamped text
    // and that arriving this way selects all of it.
    window->SelectNext(false);
    EXPECT_EQ(window->spin.SelText(), "1");
    window->FocusControl(window->spin, TFocusReason::frTab);  // the control with the focus takes nothing
    EXPECT_EQ(window->changes.size(), 2u);
}

// The field left is done with before the next one is entered: where leaving it writes the
// next field (here its repaired value), that field still arrives with its whole text selected.
TEST_F(Focus, TheFieldLeftIsRepairedBeforeTheNextIsEnteredAndSelected) {
    controls::TSpinEdit& copy = window->first.Add<controls::TSpinEdit>("Copy");
    window->spin.OnChange = [&](TObject&) { copy.SetText(window->spin.Text()); };
    window->box.SetEnabled(false);  // so that Tab goes from the spin edit straight to the copy
    window->FocusControl(window->spin, TFocusReason::frMouse);
    window->spin.SelectAll();
    window->spin.KeyPress("0");
    EXPECT_EQ(copy.Text(), "0");
    window->SelectNext(true);
    ASSERT_EQ(Active(), "Copy");
    EXPECT_EQ(copy.Text(), "1");
    EXPECT_EQ(copy.SelText(), "1") << "entered by Tab after the write, not before it";
}

// A window shows with the focus on its designed control, or on the one it had when it was
// hidden; only a control that is no stop then gives way to the first stop.
TEST_F(Focus, AWindowShowsWithTheFocusOnItsDesignedOrLastControl) {
    Window* other = nullptr;
    app.CreateForm(other);
    const auto active = [&] { return other->ActiveControl() ? other->ActiveControl()->Name() : "none"; };
    other->SetActiveControl(&other->about);
    other->Show();
    EXPECT_EQ(active(), "About");
    other->FocusControl(other->spin, TFocusReason::frMouse);
    other->Hide();
    other->Show();
    EXPECT_EQ(active(), "Spin");
    other->Hide();
    other->spin.SetEnabled(false);
    other->Show();
    EXPECT_EQ(active(), "Exit");
}

// A window shown while none of its controls could take the focus has none; once some can, Tab
// goes to the first of them and Shift+Tab to the last.
TEST_F(Focus, WithNoControlFocusedTabGoesToTheFirstStopAndShiftTabToTheLast) {
    for (const bool forward : {false, true}) {
        Window* other = nullptr;
        app.CreateForm(other);
        std::vector<TWinControl*> stops = other->TabStops();
        for (TWinControl* stop : stops) stop->SetEnabled(false);
        other->Show();
        ASSERT_EQ(other->ActiveControl(), nullptr);
        for (TWinControl* stop : stops) stop->SetEnabled(true);
        other->SelectNext(forward);
        ASSERT_NE(other->ActiveControl(), nullptr);
        EXPECT_EQ(other->ActiveControl()->Name(), forward ? "Exit" : "Box") << (forward ? "Tab" : "Shift+Tab");
    }
}

TEST_F(Focus, ArrowKeysOnButtonsAndCheckBoxesMoveTheFocusOn) {
    struct Case {
        TKey key;
        std::string from, to;
    } cases[] = {
        {TKey::vkDown, "Exit", "About"}, {TKey::vkRight, "Exit", "About"}, {TKey::vkUp, "Exit", "Box"},
        {TKey::vkLeft, "About", "Exit"}, {TKey::vkDown, "Box", "Exit"},    {TKey::vkUp, "Box", "Spin"},
    };
    for (const auto& c : cases) {
        for (TWinControl* stop : window->TabStops())
            if (stop->Name() == c.from) window->FocusControl(*stop, TFocusReason::frMouse);
        EXPECT_EQ(window->ActiveControl()->KeyDown(c.key, {}), TKeyResult::krHandled);
        EXPECT_EQ(Active(), c.to) << "from " << c.from;
    }
}

// Space presses a button and clicks a check box, in the model for every binding; held down,
// its repeats press nothing more.
TEST_F(Focus, SpacePressesAButtonOrACheckBoxOnceHoweverLongItIsHeld) {
    int presses = 0;
    window->about.OnClick = [&](TObject&) { ++presses; };
    window->FocusControl(window->about, TFocusReason::frMouse);
    const controls::TKeyStroke space{TKey::vkSpace, {}}, held{TKey::vkSpace, {}, true};
    EXPECT_EQ(window->about.KeyStroke(space, " "), TKeyResult::krHandled);
    EXPECT_EQ(window->about.KeyStroke(held, " "), TKeyResult::krHandled);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(window->box.KeyStroke(space, " "), TKeyResult::krHandled);
    EXPECT_EQ(window->box.KeyStroke(held, " "), TKeyResult::krHandled);
    EXPECT_EQ(window->box.State(), controls::TCheckBoxState::cbChecked);
    EXPECT_EQ(window->box.KeyStroke({TKey::vkSpace, {.Ctrl = true}}, ""), TKeyResult::krIgnored);
    // With Ctrl or Alt, Space and Enter are no press of a button's: they are the window's.
    for (const controls::TShiftState shift : {controls::TShiftState{.Ctrl = true}, controls::TShiftState{.Alt = true}})
        for (const TKey key : {TKey::vkSpace, TKey::vkReturn})
            EXPECT_EQ(window->about.KeyDown(key, shift), TKeyResult::krIgnored);
    EXPECT_EQ(presses, 1);
    window->box.SetEnabled(false);
    window->box.KeyStroke(space, " ");
    EXPECT_EQ(window->box.State(), controls::TCheckBoxState::cbChecked) << "a disabled box takes nothing";
}

}  // namespace

namespace {

// A key as a window system reports it: the control's own rule first, then Tab for the form and
// typing for an edit; anything else is left.
TEST_F(Focus, AKeyStrokeGoesToTheControlThenToTheFormOrAsTyping) {
    window->FocusControl(window->spin, TFocusReason::frMouse);
    window->spin.SetSelStart(1);
    EXPECT_EQ(window->spin.KeyStroke({TKey::vkOther, {}}, "7"), TKeyResult::krHandled);
    EXPECT_EQ(window->spin.Text(), "57");
    EXPECT_EQ(window->spin.KeyStroke({TKey::vkTab, {}}, ""), TKeyResult::krHandled);
    EXPECT_EQ(Active(), "Box");
    EXPECT_EQ(window->box.KeyStroke({TKey::vkTab, {.Shift = true}}, ""), TKeyResult::krHandled);
    EXPECT_EQ(Active(), "Spin");
    EXPECT_EQ(window->spin.KeyStroke({TKey::vkTab, {.Ctrl = true}}, ""), TKeyResult::krIgnored);
    EXPECT_EQ(window->exit.KeyStroke({TKey::vkA, {.Ctrl = true}}, ""), TKeyResult::krHandled) << "selects nothing";
    EXPECT_EQ(window->box.KeyStroke({TKey::vkOther, {}}, "x"), TKeyResult::krIgnored) << "a check box takes no text";
    EXPECT_EQ(window->spin.KeyStroke({TKey::vkSpace, {}}, " "), TKeyResult::krHandled);
    EXPECT_EQ(platform.beeps, 1) << "a spin edit refuses a blank";
}

}  // namespace

namespace {

// Tab where no control has the focus (a page's close box, the page itself) is the form's own:
// it goes on from the active control, which is also where the focus comes back to when the
// form is shown again.
TEST_F(Focus, TabOnTheFormItselfGoesOnFromItsActiveControl) {
    window->FocusControl(window->spin, TFocusReason::frMouse);
    EXPECT_EQ(window->KeyStroke({TKey::vkTab, {}}, ""), TKeyResult::krHandled);
    EXPECT_EQ(Active(), "Box");
    EXPECT_EQ(window->KeyStroke({TKey::vkTab, {.Shift = true}}, ""), TKeyResult::krHandled);
    EXPECT_EQ(window->KeyStroke({TKey::vkTab, {.Shift = true}}, ""), TKeyResult::krHandled);
    EXPECT_EQ(Active(), "Notebook");
    EXPECT_EQ(window->KeyStroke({TKey::vkTab, {.Alt = true}}, ""), TKeyResult::krIgnored);
    EXPECT_EQ(Active(), "Notebook");
    window->Hide();
    window->Show();
    EXPECT_EQ(Active(), "Notebook") << "back to the control that had the focus last";
}

// A control that can no longer take the focus gives it up, repaired as when left, to the next
// stop after it; the stops before it, and a form without any, are not where it goes.
TEST_F(Focus, AControlDisabledOrHiddenWithTheFocusGivesItToTheNextStop) {
    window->FocusControl(window->spin, TFocusReason::frMouse);
    window->spin.SelectAll();
    window->spin.KeyPress("0");
    window->spin.SetEnabled(false);
    EXPECT_EQ(Active(), "Box");
    EXPECT_EQ(window->spin.Text(), "1") << "left as by Tab: its value is repaired";

    window->box.SetVisible(false);
    EXPECT_EQ(Active(), "Exit") << "round the end";
    window->panel.SetVisible(false);
    EXPECT_EQ(Active(), "Notebook") << "a hidden panel takes the focus of its control with it";
    window->box.SetVisible(true);
    window->spin.SetEnabled(true);
    window->notebook.SetEnabled(false);
    EXPECT_EQ(Active(), "Spin");

    window->notebook.SetVisible(false);
    EXPECT_EQ(Active(), "none") << "no stop is left";
    window->notebook.SetVisible(true);
    window->FocusControl(window->box, TFocusReason::frMouse);
    window->Hide();
    window->box.SetEnabled(false);
    EXPECT_EQ(Active(), "Box") << "a hidden form chooses its focus when it is shown again";
}

}  // namespace
