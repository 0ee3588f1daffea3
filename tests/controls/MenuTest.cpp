// The main menu's bar from the keyboard and the pointer: which menu is open, which item is
// highlighted, what is chosen and where the focus is afterwards, decided by the model for every
// binding. The fixture's bar is the slider's, with a separator and a deeper menu added to show
// that neither is ever highlighted nor chosen.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/HeadlessPlatform.h"
#include "controls/SpinEdit.h"

using namespace controls;

namespace {

struct Window : TForm {
    explicit Window(TApplication& app) : TForm("Window", app) {
        TMainMenu& menu = CreateMenu("Menu");
        TMenuItem& file = menu.Items().Add("File1", "File");
        Log(file.Add("Exit1", "Exit"));
        TMenuItem& help = menu.Items().Add("Help1", "Help");
        Log(help.Add("Calc1", "Subnet Calculator"));
        help.Add("Line1", "-");
        Log(help.Add("About1", "About"));
        TMenuItem& deeper = help.Add("More1", "More");
        Log(deeper.Add("Deep1", "Deep"));
        ok.SetDefault(true);
        ok.OnClick = [this](TObject&) { chosen.push_back("OK"); };
    }
    void Log(TMenuItem& item) {
        item.OnClick = [this](TObject& sender) { chosen.push_back(static_cast<TMenuItem&>(sender).Caption()); };
    }
    TSpinEdit& spin = Add<TSpinEdit>("Spin");
    TButton& ok = Add<TButton>("OK");
    std::vector<std::string> chosen;
};

struct Dialog : TForm {
    explicit Dialog(TApplication& app) : TForm("Dialog", app) {}
    TButton& close = Add<TButton>("Close");
};

// The bar's state in a few letters: "-" inactive; "File" its title focused, closed; "Help>"
// open on its title; "Help>About" open with the item highlighted.
std::string Shown(const TMainMenu& menu) {
    if (!menu.Active()) return "-";
    const TMenuItem& current = *menu.Items().Items()[static_cast<std::size_t>(menu.Current())];
    std::string text = current.Caption();
    if (!menu.Open()) return text;
    text += '>';
    if (menu.Highlighted() >= 0) text += current.Items()[static_cast<std::size_t>(menu.Highlighted())]->Caption();
    return text;
}

struct Menus : ::testing::Test {
    HeadlessPlatform platform;
    TApplication app{platform};
    Window* window = nullptr;
    Dialog* dialog = nullptr;
    int views = 0;

    void SetUp() override {
        app.CreateForm(window);
        app.CreateForm(dialog);
        window->Menu()->SetView([this] { ++views; });
        app.Run();
        window->FocusControl(window->spin, TFocusReason::frOther);
    }
    TMainMenu& menu() { return *window->Menu(); }
    // Presses the keys, spelt as the model names them and parted by spaces, at the focused
    // control, as a binding hands them over.
    TKeyResult Press(const std::string& keys) {
        std::istringstream in(keys);
        TKeyResult result = TKeyResult::krIgnored;
        for (std::string key; in >> key;) {
            const auto stroke = ParseKeyStroke(key);
            EXPECT_TRUE(stroke) << key;
            if (stroke) result = window->ActiveControl()->KeyStroke(*stroke, "");
        }
        return result;
    }
};

struct KeyCase {
    const char* keys;
    const char* shown;   // the bar afterwards
    const char* chosen;  // the item chosen, "" for none
};

TEST_F(Menus, KeysMoveThroughTheBarAndItsMenusAndChoose) {
    const KeyCase cases[] = {
        {"F10", "File", ""},
        {"Shift+F10", "File", ""},
        {"F10 F10", "-", ""},
        {"F10 Tab", "-", ""},
        {"F10 Escape", "-", ""},
        // Left and Right go round the titles, and keep an open menu open at its first item.
        {"F10 Right", "Help", ""},
        {"F10 Left", "Help", ""},
        {"F10 Right Right", "File", ""},
        {"F10 Down Right", "Help>Subnet Calculator", ""},
        {"F10 Down Left Left", "File>Exit", ""},
        // Down, Enter and Space open at the first item, Up at the last; both go round, past
        // the separator.
        {"F10 Down", "File>Exit", ""},
        {"F10 Enter", "File>Exit", ""},
        {"F10 Space", "File>Exit", ""},
        {"F10 Up", "File>Exit", ""},
        {"F10 Right Up", "Help>More", ""},
        {"F10 Right Down Down", "Help>About", ""},
        {"F10 Right Down Down Down Down", "Help>Subnet Calculator", ""},
        {"F10 Right Down Up", "Help>More", ""},
        {"F10 Right Down End", "Help>More", ""},
        {"F10 Right Up Home", "Help>Subnet Calculator", ""},
        {"F10 Home End", "File", ""},
        // Escape closes the menu to its title, then leaves the bar.
        {"F10 Right Down Escape", "Help", ""},
        {"F10 Right Down Escape Escape", "-", ""},
        {"F10 Down F10", "-", ""},
        {"F10 Down Tab", "-", ""},
        // Choosing leaves the bar first; a deeper menu chooses nothing.
        {"F10 Down Enter", "-", "Exit"},
        {"F10 Right Down Down Space", "-", "About"},
        {"F10 Right Up Enter", "-", ""},
        // Keys the bar does not use stay away from the window's controls and buttons.
        {"F10 PageDown", "File", ""},
        {"F10 F6", "File", ""},
        // With Ctrl or Alt, F10 is not the bar's.
        {"Ctrl+F10", "-", ""},
        {"Alt+F10", "-", ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        window->chosen.clear();
        const int before = window->spin.Value();
        Press(c.keys);
        EXPECT_EQ(Shown(menu()), c.shown);
        EXPECT_EQ(window->chosen, c.chosen[0] ? std::vector<std::string>{c.chosen} : std::vector<std::string>{});
        // The focus never left the control, and the control took none of the bar's keys.
        EXPECT_EQ(window->ActiveControl(), &window->spin);
        EXPECT_EQ(window->spin.Value(), before);
        menu().Leave();
    }
}

TEST_F(Menus, WhatTheBarLeavesGoesToTheWindowSystemAndTheBarKeepsTheKeyboard) {
    Press("F10");
    EXPECT_EQ(Press("A"), TKeyResult::krIgnored);
    EXPECT_EQ(Press("Down"), TKeyResult::krHandled);
    EXPECT_EQ(Shown(menu()), "File>Exit");
    // Once left, the keys are the control's again.
    Press("Escape Escape");
    const int before = window->spin.Value();
    Press("Up");
    EXPECT_EQ(window->spin.Value(), before + 1);
}

TEST_F(Menus, ThePointerOpensSwitchesHighlightsAndChooses) {
    menu().PointTitle(1);  // no menu open: moving over a title does nothing
    EXPECT_EQ(Shown(menu()), "-");
    menu().PressTitle(0);
    EXPECT_EQ(Shown(menu()), "File>");
    menu().PointTitle(1);
    EXPECT_EQ(Shown(menu()), "Help>");
    menu().PointItem(1, 1);  // the separator
    EXPECT_EQ(Shown(menu()), "Help>");
    menu().PointItem(0, 0);  // an item of a menu that is not open
    EXPECT_EQ(Shown(menu()), "Help>");
    menu().PointItem(1, 2);
    EXPECT_EQ(Shown(menu()), "Help>About");
    // The keys go on from where the pointer left the bar.
    Press("Down");
    EXPECT_EQ(Shown(menu()), "Help>More");
    menu().PressTitle(1);  // the open menu's title closes it
    EXPECT_EQ(Shown(menu()), "-");
    menu().PressTitle(1);
    menu().ClickItem(1, 0);
    EXPECT_EQ(Shown(menu()), "-");
    EXPECT_EQ(window->chosen, std::vector<std::string>{"Subnet Calculator"});
    // An assistive technology's press opens at the first item; places out of range do nothing.
    menu().OpenTitle(1);
    EXPECT_EQ(Shown(menu()), "Help>Subnet Calculator");
    for (int bad : {-1, 2}) {
        menu().PressTitle(bad);
        menu().PointTitle(bad);
        menu().ClickItem(bad, 0);
        menu().ClickItem(1, bad + 10);
    }
    EXPECT_EQ(window->chosen, std::vector<std::string>{"Subnet Calculator"});
    EXPECT_EQ(window->ActiveControl(), &window->spin);
}

// A binding shows the open menu and moves the focus to the title or item these name: a menu
// shown open or an item focused while the bar is left, or a title focused while its item is
// highlighted, would take the keyboard where the bar's keys do not go.
TEST_F(Menus, TheOpenMenuAndTheFocusAreTheBarsTitleOrItemWhileItIsActive) {
    using P = TMainMenu::TPlace;
    const struct {
        const char* keys;
        int open;
        P focused;
    } cases[] = {
        {"", -1, {-1, -1}},
        {"F10", -1, {0, -1}},
        {"F10 Right", -1, {1, -1}},
        {"F10 Right Down", 1, {1, 0}},
        {"F10 Right Down Down", 1, {1, 2}},
        {"F10 Right Down Escape", -1, {1, -1}},
        {"F10 Right Down Escape Escape", -1, {-1, -1}},
        {"F10 Down F10", -1, {-1, -1}},
    };
    for (const auto& c : cases) {
        menu().Leave();
        Press(c.keys);
        EXPECT_EQ(menu().OpenMenu(), c.open) << c.keys;
        EXPECT_EQ(menu().Focused(), c.focused) << c.keys;
    }
    menu().PressTitle(0);  // open on the title, nothing highlighted
    EXPECT_EQ(menu().OpenMenu(), 0);
    EXPECT_EQ(menu().Focused(), (P{0, -1}));
}

// A press outside the bar and its open menu, while the bar has the keyboard, only leaves it:
// the binding keeps the press from what is under it, and the focus is back where it was. With
// the bar left, the press is the window's as any other.
TEST_F(Menus, APressOutsideLeavesTheBarAndIsTakenOnlyWhileTheBarHasTheKeyboard) {
    const struct {
        const char* keys;
        bool pressTitle;  // the first menu's title pressed after the keys
        bool taken;
    } cases[] = {
        {"", false, false},
        {"", true, true},
        {"F10", false, true},
        {"F10 Right Down Down", false, true},
        {"F10 Escape", false, false},
        {"F10 Down Enter", false, false},
    };
    for (const auto& c : cases) {
        menu().Leave();
        window->chosen.clear();
        Press(c.keys);
        if (c.pressTitle) menu().PressTitle(0);
        const std::string label = std::string(c.keys) + (c.pressTitle ? " press" : "");
        EXPECT_EQ(menu().PressOutside(), c.taken) << label;
        EXPECT_EQ(Shown(menu()), "-") << label;
        EXPECT_EQ(window->ActiveControl(), &window->spin) << label;
    }
    EXPECT_EQ(window->chosen, std::vector<std::string>{"Exit"}) << "only the Enter chose";
}

// The bar is left before the item's click, so what the click shows takes the keyboard with
// nothing of the bar left over; a hidden window's bar is left too.
TEST_F(Menus, ChoosingLeavesTheBarBeforeTheClickAndAHiddenWindowLeavesIt) {
    bool activeInClick = true;
    menu().Items().Items()[0]->Items()[0]->OnClick = [&](TObject&) {
        activeInClick = menu().Active();
        dialog->Show();
    };
    Press("F10 Down Enter");
    EXPECT_FALSE(activeInClick);
    EXPECT_EQ(app.ActiveForm(), dialog);
    dialog->Hide();
    Press("F10 Right");
    window->Hide();
    EXPECT_EQ(Shown(menu()), "-");
}

TEST_F(Menus, AModalWindowKeepsF10FromTheBarBehindIt) {
    platform.onModal = [&](TForm&) {
        EXPECT_EQ(window->spin.KeyStroke(*ParseKeyStroke("F10"), ""), TKeyResult::krIgnored);
        EXPECT_EQ(Shown(menu()), "-");
        // The dialog has no bar: F10 there is nobody's.
        EXPECT_EQ(dialog->close.KeyStroke(*ParseKeyStroke("F10"), ""), TKeyResult::krIgnored);
    };
    dialog->ShowModal();
    EXPECT_EQ(platform.modalRuns, 1);
}

TEST_F(Menus, TheViewIsToldOfEveryChangeAndOfNothingElse) {
    Press("F10");
    EXPECT_EQ(views, 1);
    Press("Home PageDown");  // a closed menu: nothing changes
    EXPECT_EQ(views, 1);
    Press("Down Down Escape Escape");  // File's one item: the second Down stays on it
    EXPECT_EQ(views, 4);
}

}  // namespace
