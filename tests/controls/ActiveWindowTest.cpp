#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/HeadlessPlatform.h"
#include "controls/SpinEdit.h"

using namespace controls;

namespace {

// Each window with a button and a spin edit, as the programs' windows hold controls that leave
// keys alike (a button) and that take most keys themselves (an edit).
struct Window : TForm {
    Window(TApplication& app, std::string name) : TForm(std::move(name), app) {}
    TButton& button = Add<TButton>("Button");
    TSpinEdit& spin = Add<TSpinEdit>("Spin");
};

struct Main : Window {
    explicit Main(TApplication& app) : Window(app, "Main") {}
};
struct Help : Window {
    explicit Help(TApplication& app) : Window(app, "Help") {}
};
struct About : Window {
    explicit About(TApplication& app) : Window(app, "About") {}
};

struct ActiveWindow : ::testing::Test {
    // Members are constructed in the order of declaration, so the platform must stand before the
    // application that is given it; it is then also destroyed after it.
    HeadlessPlatform platform;
    TApplication app{platform};
    // Null until SetUp, where CreateForm fills them in. The tests only use the forms and never
    // delete them.
    Main* main = nullptr;
    Help* help = nullptr;
    About* about = nullptr;

    void SetUp() override {
        app.CreateForm(main);
        app.CreateForm(help);
        app.CreateForm(about);
        app.Run();
    }
    // Any name but Help and About gives Main, so a new form needs a line of its own here before a
    // case can name it.
    Window& Named(const std::string& name) const {
        if (name == "Help") return *help;
        if (name == "About") return *about;
        return *main;
    }
    // No form at all may be active, as after Activate(nullptr), so the pointer is checked before
    // its name is read.
    std::string Active() const { return app.ActiveForm() ? app.ActiveForm()->Name() : "none"; }
    // A name that does not parse fails the test but still returns a result, so the empty stroke is
    // never dereferenced and the remaining cases run.
    TKeyResult Press(TWinControl& on, const std::string& key) {
        const auto stroke = ParseKeyStroke(key);
        EXPECT_TRUE(stroke) << key;
        return stroke ? on.KeyStroke(*stroke, "") : TKeyResult::krIgnored;
    }
};

TEST_F(ActiveWindow, ShowingAFormTurnsToItAndOnlyAShownOneCanBeTurnedTo) {
    EXPECT_EQ(Active(), "Main");
    help->Show();
    EXPECT_EQ(Active(), "Help");
    EXPECT_TRUE(help->Active());
    EXPECT_FALSE(main->Active());
    help->Show();
    main->Show();
    EXPECT_EQ(Active(), "Help") << "showing a shown form turns to nothing";
    app.Activate(about);
    EXPECT_EQ(Active(), "Help") << "a hidden form";
    app.Activate(main);
    EXPECT_EQ(Active(), "Main");
    app.Activate(nullptr);
    EXPECT_EQ(Active(), "none") << "another program has the keyboard";
}

// When the window with the keyboard hides, the keyboard goes back to the window it was shown
// from, or else to the one turned to last, or else to the main window; a window hiding without
// it, or while another program has it, turns nothing.
TEST_F(ActiveWindow, AWindowThatHidesGivesTheKeyboardBack) {
    struct Case {
        std::vector<std::string> steps;  // "show X", "hide X", "turn X", "away" (another program)
        std::string active;
    } cases[] = {
        {{"show Help", "hide Help"}, "Main"},
        {{"show Help", "show About", "hide About"}, "Help"},
        {{"show Help", "turn Main", "show About", "turn Help", "hide Help"}, "Main"},
        {{"show Help", "show About", "turn Main", "hide Help", "turn About", "hide About"}, "Main"},
        {{"show About", "hide Main", "show Help", "turn About", "hide About"}, "Help"},
        {{"show About", "hide Main", "hide About"}, "none"},
        {{"show Help", "show About", "turn Main", "hide About"}, "Main"},
        {{"show Help", "away", "hide Help"}, "none"},
        {{"show Help", "hide About"}, "Help"},
        {{"show Help", "show About", "hide About", "hide Help"}, "Main"},
    };
    for (const Case& c : cases) {
        help->Hide();
        about->Hide();
        main->Show();
        app.Activate(main);
        std::string label;
        for (const std::string& step : c.steps) {
            label += step + "; ";
            const std::string verb = step.substr(0, step.find(' '));
            Window& form = Named(step.substr(step.find(' ') + 1));
            if (verb == "show") form.Show();
            if (verb == "hide") form.Hide();
            if (verb == "turn") app.Activate(&form);
            if (verb == "away") app.Activate(nullptr);
        }
        EXPECT_EQ(Active(), c.active) << label;
    }
}

// Back in the window it came from, the keyboard finds the focus where it was left there, and
// the view of that window is told, so that it comes to the front.
TEST_F(ActiveWindow, TheWindowTurnedBackToKeepsItsFocusAndIsTold) {
    main->FocusControl(main->spin, TFocusReason::frMouse);
    help->Show();
    help->FocusControl(help->spin, TFocusReason::frMouse);
    bool told = false;
    main->SetView([&] { told = main->Active(); });
    help->Close();
    EXPECT_EQ(Active(), "Main");
    EXPECT_TRUE(told);
    EXPECT_EQ(main->ActiveControl(), &main->spin);
}

// A modal form that closes gives the keyboard back to the window it was shown from, as that
// one's loop goes on.
TEST_F(ActiveWindow, AModalFormGivesTheKeyboardBackToItsWindow) {
    help->Show();
    platform.onModal = [&](TForm&) { about->Close(); };
    about->ShowModal();
    EXPECT_EQ(Active(), "Help");
}

// From each window, with the others shown or not: the next or previous shown window in the
// order of creation, round the end; the key is left when no other window shows.
TEST_F(ActiveWindow, F6TurnsToTheNextOrPreviousShownWindow) {
    struct Case {
        bool helpShown, aboutShown;
        std::string from, key, to;
        TKeyResult result;
    } cases[] = {
        {true, true, "Main", "F6", "Help", TKeyResult::krHandled},
        {true, true, "Help", "Ctrl+F6", "About", TKeyResult::krHandled},
        {true, true, "About", "F6", "Main", TKeyResult::krHandled},
        {true, true, "Main", "Shift+F6", "About", TKeyResult::krHandled},
        {true, true, "Help", "Ctrl+Shift+F6", "Main", TKeyResult::krHandled},
        {false, true, "Main", "F6", "About", TKeyResult::krHandled},
        {false, true, "About", "Ctrl+F6", "Main", TKeyResult::krHandled},
        {true, false, "Help", "Shift+F6", "Main", TKeyResult::krHandled},
        {false, false, "Main", "F6", "Main", TKeyResult::krIgnored},
        {true, true, "Main", "Alt+F6", "Main", TKeyResult::krIgnored},
        {true, true, "Main", "Escape", "Main", TKeyResult::krIgnored},
    };
    for (const Case& c : cases) {
        help->Hide();
        about->Hide();
        if (c.helpShown) help->Show();
        if (c.aboutShown) about->Show();
        Window& from = Named(c.from);
        app.Activate(&from);
        const std::string label = c.from + " " + c.key;
        EXPECT_EQ(Press(from.button, c.key), c.result) << label;
        EXPECT_EQ(Active(), c.to) << label;
    }
}

// An edit takes Ctrl with most keys as its own; F6 it leaves, as it leaves Tab. Turning moves no
// focus within either window.
TEST_F(ActiveWindow, TheKeyComesFromAnyControlAndEachWindowKeepsItsFocus) {
    help->Show();
    help->FocusControl(help->spin, TFocusReason::frMouse);
    main->FocusControl(main->spin, TFocusReason::frMouse);
    // About is hidden here, so the next window after Help is Main, round the end.
    EXPECT_EQ(Press(help->spin, "Ctrl+F6"), TKeyResult::krHandled);
    EXPECT_EQ(Active(), "Main");
    EXPECT_EQ(Press(main->spin, "F6"), TKeyResult::krHandled);
    EXPECT_EQ(Active(), "Help");
    EXPECT_EQ(help->ActiveControl(), &help->spin);
    EXPECT_EQ(main->ActiveControl(), &main->spin);
    EXPECT_EQ(Press(help->spin, "Ctrl+Other"), TKeyResult::krHandled) << "still the edit's";
    // The spin edit was added after the button and is the last stop, so Tab goes on to the first.
    EXPECT_EQ(Press(help->spin, "Tab"), TKeyResult::krHandled);
    EXPECT_EQ(help->ActiveControl(), &help->button) << "Tab goes round within the window";
    EXPECT_EQ(Active(), "Help");
}

TEST_F(ActiveWindow, AModalFormKeepsTheKeyboardWhileItShows) {
    help->Show();
    // Acts for the user during the modal showing, and hides the form at its end because the
    // showing is over only then.
    platform.onModal = [&](TForm&) {
        EXPECT_EQ(Active(), "About");
        EXPECT_EQ(Press(about->button, "F6"), TKeyResult::krHandled) << "taken, so that nothing else has it";
        EXPECT_EQ(Press(about->button, "Shift+F6"), TKeyResult::krHandled);
        app.Activate(main);
        EXPECT_EQ(Active(), "About");
        about->Hide();
    };
    about->ShowModal();
    // The same call was refused inside the callback. That it works now shows that the refusal
    // ended with the modal showing.
    app.Activate(main);
    EXPECT_EQ(Active(), "Main");
}

// The window turned to, by showing it, by a key or by the window system, comes to the front;
// one refused while a modal form shows stays where it stands.
TEST_F(ActiveWindow, TheWindowTurnedToComesToTheFront) {
    const auto stack = [&] {
        std::vector<std::string> names;
        for (const auto& form : app.Forms())
            if (form->Showing()) names.push_back(form->Name());
        std::sort(names.begin(), names.end(), [&](const auto& a, const auto& b) { return Named(a).Front() > Named(b).Front(); });
        return names;
    };
    help->Show();
    about->Show();
    EXPECT_EQ(stack(), (std::vector<std::string>{"About", "Help", "Main"}));
    app.Activate(main);
    EXPECT_EQ(stack(), (std::vector<std::string>{"Main", "About", "Help"}));
    Press(main->button, "F6");
    EXPECT_EQ(stack(), (std::vector<std::string>{"Help", "Main", "About"}));
    help->Hide();
    app.Activate(main);
    help->Show();
    EXPECT_EQ(stack(), (std::vector<std::string>{"Help", "Main", "About"})) << "shown again in front";
    const int front = help->Front();
    app.Activate(help);
    EXPECT_EQ(help->Front(), front) << "at the front already";
    platform.onModal = [&](TForm&) {
        app.Activate(main);
        EXPECT_EQ(stack(), (std::vector<std::string>{"About", "Help", "Main"}));
        about->Hide();
    };
    about->Hide();
    about->ShowModal();
}

// Both forms' views hear of a turn, the one left and the one turned to, and no other.
TEST_F(ActiveWindow, TheViewsOfBothWindowsAreTold) {
    help->Show();
    std::vector<std::string> told;
    // The casts give the braced list a single element type, which the loop needs to deduce it. The
    // views are set after Help is shown, so that turn is not recorded.
    for (TForm* form : {static_cast<TForm*>(main), static_cast<TForm*>(help), static_cast<TForm*>(about)})
        form->SetView([&told, form] { told.push_back(form->Name()); });
    // Help is active at this point, so it is told first as the window left, then Main. Activating
    // Main again changes nothing and tells nobody.
    app.Activate(main);
    EXPECT_EQ(told, (std::vector<std::string>{"Help", "Main"}));
    told.clear();
    app.Activate(main);
    EXPECT_TRUE(told.empty());
}

}  // namespace
