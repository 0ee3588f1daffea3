// Enter and Escape on a form, and Show on a form that shows already: rules of the model, the same
// for every binding. The focused control has the key first; what it leaves, the form's default
// or cancel button takes, by its click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/HeadlessPlatform.h"
#include "controls/SpinEdit.h"

using namespace controls;

namespace {

// A dialog of every control that matters to the keys: the default and the cancel button, a
// third button, and two controls that leave Enter and Escape to the form, or take Enter.
struct Dialog : TForm {
    explicit Dialog(TApplication& app) : TForm("Dialog", app) {
        ok.SetDefault(true);
        cancel.SetCancel(true);
        for (TButton* button : {&ok, &cancel, &other})
            button->OnClick = [this, button](TObject&) { clicks.push_back(button->Name()); };
    }
    TButton& ok = Add<TButton>("OK");
    TButton& cancel = Add<TButton>("Cancel");
    TButton& other = Add<TButton>("Other");
    TCheckBox& box = Add<TCheckBox>("Box");
    TSpinEdit& spin = Add<TSpinEdit>("Spin");
    std::vector<std::string> clicks;
};

struct Main : TForm {
    explicit Main(TApplication& app) : TForm("Main", app) {}
    TCheckBox& box = Add<TCheckBox>("Box");
};

struct DialogKeys : ::testing::Test {
    HeadlessPlatform platform;
    TApplication app{platform};
    Main* main = nullptr;
    Dialog* dialog = nullptr;

    void SetUp() override {
        app.CreateForm(main);
        app.CreateForm(dialog);
        app.Run();
        dialog->Show();
    }
    TKeyResult Press(TWinControl& on, const std::string& key) {
        const auto stroke = ParseKeyStroke(key);
        EXPECT_TRUE(stroke) << key;
        return stroke ? on.KeyStroke(*stroke, "") : TKeyResult::krIgnored;
    }
};

TEST_F(DialogKeys, EnterAndEscapeFromAControlThatLeavesThemPressTheDefaultAndCancelButtons) {
    struct Case {
        std::string key;
        TKeyResult result;
        std::vector<std::string> clicks;
    } cases[] = {
        {"Enter", TKeyResult::krHandled, {"OK"}},
        {"Shift+Enter", TKeyResult::krHandled, {"OK"}},
        {"Escape", TKeyResult::krHandled, {"Cancel"}},
        {"Ctrl+Enter", TKeyResult::krIgnored, {}},
        {"Alt+Escape", TKeyResult::krIgnored, {}},
        {"Tab", TKeyResult::krHandled, {}},
    };
    for (const Case& c : cases) {
        dialog->clicks.clear();
        EXPECT_EQ(Press(dialog->box, c.key), c.result) << c.key;
        EXPECT_EQ(dialog->clicks, c.clicks) << c.key;
    }
    EXPECT_EQ(dialog->box.State(), TCheckBoxState::cbUnchecked);
}

// Without a default or cancel button, or with one that cannot be pressed now, the key is left.
TEST_F(DialogKeys, WithoutAButtonToPressTheKeyIsLeft) {
    dialog->ok.SetDefault(false);
    dialog->cancel.SetCancel(false);
    EXPECT_EQ(Press(dialog->box, "Enter"), TKeyResult::krIgnored);
    EXPECT_EQ(Press(dialog->box, "Escape"), TKeyResult::krIgnored);
    dialog->ok.SetDefault(true);
    dialog->cancel.SetCancel(true);
    dialog->ok.SetEnabled(false);
    dialog->cancel.SetVisible(false);
    EXPECT_EQ(Press(dialog->box, "Enter"), TKeyResult::krIgnored);
    EXPECT_EQ(Press(dialog->box, "Escape"), TKeyResult::krIgnored);
    EXPECT_TRUE(dialog->clicks.empty());
    EXPECT_EQ(Press(main->box, "Enter"), TKeyResult::krIgnored) << "another form's buttons are not its own";
    EXPECT_EQ(Press(main->box, "Escape"), TKeyResult::krIgnored);
    EXPECT_TRUE(dialog->clicks.empty());
}

// The control has the key first: a spin edit refuses Enter with a beep and presses nothing; a
// focused button takes Enter for itself; Escape, which neither takes, still cancels.
TEST_F(DialogKeys, AControlThatTakesTheKeyKeepsIt) {
    EXPECT_EQ(Press(dialog->spin, "Enter"), TKeyResult::krHandled);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(dialog->clicks.empty());
    EXPECT_EQ(Press(dialog->other, "Enter"), TKeyResult::krHandled);
    EXPECT_EQ(dialog->clicks, std::vector<std::string>{"Other"});
    EXPECT_EQ(Press(dialog->other, "Space"), TKeyResult::krHandled) << "the focused button presses itself";
    EXPECT_EQ(Press(dialog->spin, "Escape"), TKeyResult::krHandled);
    EXPECT_EQ(Press(dialog->other, "Escape"), TKeyResult::krHandled);
    EXPECT_EQ(dialog->clicks, (std::vector<std::string>{"Other", "Other", "Cancel", "Cancel"}));
    EXPECT_EQ(platform.beeps, 1);
}

// The button's own handler runs, as for a click: here it closes the modal form, which ends its
// modal showing.
TEST_F(DialogKeys, EscapeClosesAModalFormThroughItsCancelButton) {
    dialog->Hide();
    dialog->cancel.OnClick = [this](TObject&) { dialog->Close(); };
    bool closed = false;
    platform.onModal = [&](TForm&) {
        EXPECT_EQ(Press(dialog->box, "Escape"), TKeyResult::krHandled);
        closed = !dialog->Visible() && !dialog->Modal();
    };
    dialog->ShowModal();
    EXPECT_TRUE(closed);
    EXPECT_EQ(app.ActiveForm(), main) << "back to the window it was shown from";
    EXPECT_FALSE(app.Terminated());
}

}  // namespace
