#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Edit.h"
#include "controls/HeadlessPlatform.h"
#include "controls/SpinEdit.h"

using controls::HeadlessPlatform;
using controls::ParseKeyStroke;
using controls::TApplication;
using controls::TDeletion;
using controls::TEdit;
using controls::TFocusReason;
using controls::TForm;
using controls::TKeyResult;
using controls::TObject;
using controls::TShiftState;
using controls::TSpinEdit;

namespace {

// A spin edit whose handler repairs a value above 255 at once, as the programs' octets do, and
// a read-only output, on a form so that refused keys beep.
struct Window : TForm {
    TSpinEdit& spin = Add<TSpinEdit>("Spin");
    TEdit& output = Add<TEdit>("Output");
    std::vector<std::string> seen;

    explicit Window(TApplication& app) : TForm("Window", app) {
        spin.SetMinValue(0);
        spin.SetMaxValue(255);
        output.SetReadOnly(true);
        output.SetText("11000111 00000000");
        spin.OnChange = [this](TObject&) {
            seen.push_back(spin.Text());
            if (spin.Value() > 255) spin.SetText("255");
        };
    }
};

struct TextEdit : ::testing::Test {
    HeadlessPlatform platform;
    TApplication app{platform};
    Window* window = nullptr;

    void SetUp() override { app.CreateForm(window); }

    // Plays steps on an edit: a key stroke by name ("Shift+Left", "Ctrl+A"), or text to type
    // after "type ", or to paste after "paste ".
    TKeyResult Play(controls::TCustomEdit& edit, const std::vector<std::string>& steps) {
        TKeyResult last = TKeyResult::krIgnored;
        for (const std::string& step : steps) {
            if (step.rfind("type ", 0) == 0) {
                edit.KeyPress(step.substr(5));
            } else if (step.rfind("paste ", 0) == 0) {
                edit.Paste(step.substr(6));
            } else {
                const auto stroke = ParseKeyStroke(step);
                EXPECT_TRUE(stroke) << step;
                if (stroke) last = edit.KeyDown(stroke->Key, stroke->Shift);
            }
        }
        return last;
    }
};

// What a user's keys make of a spin edit's text and selection, from a click at the end of
// "start". The first cases are the ones two window systems' own edits answered differently.
TEST_F(TextEdit, KeysTypingAndPastingEditTheTextAtTheSelection) {
    struct Case {
        std::string start;
        std::vector<std::string> steps;
        std::string text;
        int anchor, caret;
    } cases[] = {
        {"1", {"Ctrl+A", "type 1", "type 9", "type 9"}, "199", 3, 3},
        {"5", {"Ctrl+A", "type 5", "type 1"}, "51", 2, 2},
        {"25", {"type 5", "Home", "type 9", "type 0"}, "255", 3, 3},  // repaired: caret to the end
        {"0", {"Shift+Left", "Shift+End", "type 5"}, "05", 2, 2},      // Shift+End keeps the anchor
        {"123", {"Shift+Left", "Shift+Left"}, "123", 3, 1},
        {"123", {"Shift+Home", "Shift+Right"}, "123", 3, 1},
        {"123", {"Shift+Left", "Left"}, "123", 2, 2},  // a selection collapses to its start
        {"123", {"Home", "Shift+Right", "Right"}, "123", 1, 1},
        {"123", {"Left", "Backspace"}, "13", 1, 1},
        {"123", {"Home", "Delete", "Delete"}, "3", 0, 0},
        {"123", {"Shift+Home", "Delete"}, "", 0, 0},
        {"123", {"Left", "Shift+Left", "type 9"}, "193", 2, 2},
        {"12", {"Home", "Backspace", "End", "Delete"}, "12", 2, 2},  // nothing to delete
        {"1 23", {"Ctrl+Left", "Ctrl+Backspace"}, "23", 0, 0},
        {"1 23", {"Home", "Ctrl+Right", "Shift+Ctrl+Right"}, "1 23", 2, 4},
        {"1 23", {"Home", "Ctrl+Shift+Delete"}, "23", 0, 0},  // a word deleted, not a cut
        {"12", {"Up", "Down"}, "12", 2, 2},  // a spin edit steps; the handler sees 13, then 12
        {"12", {"PageUp", "PageDown"}, "12", 2, 2},
        {"12", {"Ctrl+A", "paste 3\r\n4"}, "34", 2, 2},  // line breaks go, and no digit rule applies
        {"12", {"Ctrl+A", "paste a-"}, "a-", 2, 2},
        {"12", {"type a"}, "12", 2, 2},           // refused with a beep
        {"12", {"type \x01"}, "12", 2, 2},        // a control character inserts nothing
        {"12", {"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+Delete"}, "12", 2, 2},  // no undo
    };
    for (const Case& c : cases) {
        TSpinEdit& spin = window->spin;
        spin.SetText(c.start);
        spin.SetSelStart(static_cast<int>(c.start.size()));  // the click at its end
        Play(spin, c.steps);
        EXPECT_EQ(spin.Text(), c.text) << c.start << " then " << ::testing::PrintToString(c.steps);
        EXPECT_EQ(spin.Anchor(), c.anchor) << c.start << " then " << ::testing::PrintToString(c.steps);
        EXPECT_EQ(spin.Caret(), c.caret) << c.start << " then " << ::testing::PrintToString(c.steps);
    }
}

// Alt with an editing key is no key of a field's (it is a menu's or the window system's): in
// an edit as in a spin edit it moves, deletes and selects nothing, and is left to the window.
TEST_F(TextEdit, AltWithAnEditingKeyIsLeftToTheWindow) {
    window->output.SetReadOnly(false);
    for (controls::TCustomEdit* edit : {static_cast<controls::TCustomEdit*>(&window->spin),
                                        static_cast<controls::TCustomEdit*>(&window->output)}) {
        for (const char* key : {"Alt+Left", "Alt+Right", "Alt+Home", "Alt+Shift+Left", "Alt+Backspace", "Alt+Delete",
                                "Alt+Ctrl+Backspace", "Alt+Up", "Alt+Enter", "Alt+PageUp"}) {
            edit->SetText("1 23");
            edit->Select(4, 2);
            EXPECT_EQ(Play(*edit, {key}), TKeyResult::krIgnored) << edit->Name() << " " << key;
            EXPECT_EQ(edit->Text(), "1 23") << edit->Name() << " " << key;
            EXPECT_EQ(edit->Anchor(), 4) << edit->Name() << " " << key;
            EXPECT_EQ(edit->Caret(), 2) << edit->Name() << " " << key;
        }
    }
}

TEST_F(TextEdit, AChangeRunsTheHandlerOnceAndAnEditToTheSameTextNone) {
    TSpinEdit& spin = window->spin;
    spin.SetText("1");
    window->seen.clear();
    Play(spin, {"Ctrl+A", "type 1"});
    EXPECT_TRUE(window->seen.empty());
    Play(spin, {"type 0"});
    EXPECT_EQ(window->seen, (std::vector<std::string>{"10"}));
    Play(spin, {"type 00"});  // 1000 is repaired to 255 by the handler, nested
    EXPECT_EQ(window->seen, (std::vector<std::string>{"10", "1000", "255"}));
}

TEST_F(TextEdit, RefusedCharactersBeepAndTheRestGoIn) {
    TSpinEdit& spin = window->spin;
    spin.SetText("");
    Play(spin, {"type 1x2"});  // as an input method may commit it
    EXPECT_EQ(spin.Text(), "12");
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(Play(spin, {"Enter"}), TKeyResult::krHandled);
    EXPECT_EQ(platform.beeps, 2);
    EXPECT_EQ(spin.Text(), "12");
}

TEST_F(TextEdit, ThePlacesCountCharactersNotBytes) {
    TSpinEdit& spin = window->spin;
    spin.SetText("");
    spin.Paste("\xC3\xA9\xF0\x9F\x98\x80" "1");  // é, an emoji, 1
    EXPECT_EQ(spin.Caret(), 3);
    Play(spin, {"Left", "Backspace"});
    EXPECT_EQ(spin.Text(), "\xC3\xA9" "1");
    Play(spin, {"Shift+Home"});
    EXPECT_EQ(spin.SelText(), "\xC3\xA9");
}

TEST_F(TextEdit, AReadOnlyOutputIsSelectedAndCopiedButNotChanged) {
    TEdit& output = window->output;
    const std::string text = output.Text();
    EXPECT_EQ(output.Caret(), 0) << "an output is read from its start";
    EXPECT_EQ(Play(output, {"End", "Shift+Ctrl+Left"}), TKeyResult::krHandled);
    EXPECT_EQ(output.SelText(), "00000000");
    EXPECT_EQ(Play(output, {"Ctrl+C"}), TKeyResult::krCopy);
    EXPECT_EQ(Play(output, {"Ctrl+X"}), TKeyResult::krHandled);
    EXPECT_EQ(Play(output, {"Ctrl+V"}), TKeyResult::krHandled);
    Play(output, {"Backspace", "Delete", "type 1", "paste 2"});
    EXPECT_EQ(output.Cut(), "");
    for (int d = 0; d <= static_cast<int>(TDeletion::dlSelection); ++d) output.Delete(static_cast<TDeletion>(d));
    output.EditText("changed", 7);
    EXPECT_EQ(output.Text(), text);
    EXPECT_EQ(output.SelText(), "00000000");
    EXPECT_EQ(platform.beeps, 0);
    EXPECT_EQ(Play(output, {"Up"}), TKeyResult::krHandled);  // as Left: the selection collapses
    EXPECT_EQ(output.Caret(), 9);
    EXPECT_EQ(output.SelLength(), 0);
}

TEST_F(TextEdit, ClipboardKeysAreTheBindingsToCarryOut) {
    TSpinEdit& spin = window->spin;
    spin.SetText("42");
    EXPECT_EQ(Play(spin, {"Ctrl+Insert"}), TKeyResult::krCopy);
    EXPECT_EQ(Play(spin, {"Shift+Delete"}), TKeyResult::krCut);
    EXPECT_EQ(Play(spin, {"Shift+Insert"}), TKeyResult::krPaste);
    EXPECT_EQ(Play(spin, {"Tab"}), TKeyResult::krIgnored);
    EXPECT_EQ(Play(spin, {"Escape"}), TKeyResult::krIgnored);
    EXPECT_EQ(spin.Text(), "42");
}

// A cut gives the binding the selected text for the clipboard and removes it, the caret where
// it was; with nothing selected it gives nothing and leaves the text. The handler hears of the
// cut once.
TEST_F(TextEdit, ACutGivesTheSelectionForTheClipboardAndRemovesIt) {
    TSpinEdit& spin = window->spin;
    spin.SetText("1\xC3\xA9" "23");  // é counts as one character
    spin.Select(3, 1);                // backwards over "é2"
    window->seen.clear();
    EXPECT_EQ(spin.Cut(), "\xC3\xA9" "2");
    EXPECT_EQ(spin.Text(), "13");
    EXPECT_EQ(spin.Caret(), 1);
    EXPECT_EQ(spin.SelLength(), 0);
    EXPECT_EQ(window->seen, (std::vector<std::string>{"13"}));
    EXPECT_EQ(spin.Cut(), "");
    EXPECT_EQ(spin.Text(), "13");
    EXPECT_EQ(window->seen.size(), 1u);
}

// Each deletion an input event can name, with nothing selected and the caret inside "ab cd ef"
// after "ab c"; a selection is what any of them takes.
TEST_F(TextEdit, EachDeletionTakesItsPartOrTheSelection) {
    TEdit& edit = window->Add<TEdit>("Free");
    struct Case {
        TDeletion deletion;
        std::string text;
        int caret;
    } cases[] = {
        {TDeletion::dlCharBackward, "ab d ef", 3}, {TDeletion::dlCharForward, "ab c ef", 4},
        {TDeletion::dlWordBackward, "ab d ef", 3}, {TDeletion::dlWordForward, "ab cef", 4},
        {TDeletion::dlLineBackward, "d ef", 0},    {TDeletion::dlLineForward, "ab c", 4},
        {TDeletion::dlLine, "", 0},                {TDeletion::dlSelection, "ab cd ef", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.deletion));
        edit.SetText("ab cd ef");
        edit.SetSelStart(4);
        edit.Delete(c.deletion);
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_EQ(edit.Anchor(), c.caret);
        EXPECT_EQ(edit.Caret(), c.caret);
        edit.Select(6, 1);
        edit.Delete(c.deletion);
        EXPECT_EQ(edit.Text(), c.text.substr(0, 1) + c.text.substr(std::min<std::size_t>(6, c.text.size())));
    }
    edit.SetText("ab");
    edit.SetSelStart(0);
    edit.Delete(TDeletion::dlWordBackward);  // nothing before the caret
    edit.Delete(TDeletion::dlCharBackward);
    EXPECT_EQ(edit.Text(), "ab");
}

// A press in a read-only output drops the selection first, leaving the caret for the binding to
// move where the press lands; with Shift the press extends the selection, which stays. A press
// in an edit that takes typing leaves its selection to the binding.
TEST_F(TextEdit, APressInAReadOnlyOutputDropsItsSelection) {
    TEdit& output = window->output;
    output.Select(2, 6);
    output.PointerPress(TShiftState{.Shift = true});
    EXPECT_EQ(output.SelLength(), 4);
    output.PointerPress({});
    EXPECT_EQ(output.Anchor(), 6);
    EXPECT_EQ(output.Caret(), 6);
    EXPECT_EQ(output.Text(), "11000111 00000000");
    output.SetReadOnly(false);
    output.Select(2, 6);
    output.PointerPress({});
    EXPECT_EQ(output.SelLength(), 4);
}

TEST_F(TextEdit, TheProgramsWriteMovesTheCaretAndTheFocusByTabSelectsAll) {
    TSpinEdit& spin = window->spin;
    spin.SetText("123");
    spin.Select(0, 1);
    spin.SetValue(7);
    EXPECT_EQ(spin.Anchor(), 1);
    EXPECT_EQ(spin.Caret(), 1);
    window->FocusControl(window->output, TFocusReason::frMouse);
    EXPECT_EQ(window->output.SelLength(), 0);
    window->FocusControl(spin, TFocusReason::frTab);
    EXPECT_EQ(spin.SelText(), "7");
    window->FocusControl(window->output, TFocusReason::frBacktab);
    EXPECT_EQ(window->output.SelText(), window->output.Text());
}

// The on-screen keyboard follows what a field takes, unless the program names another.
TEST_F(TextEdit, AFieldThatTakesNoLettersAsksForTheDigits) {
    using controls::TInputKind;
    EXPECT_EQ(window->spin.InputKind(), TInputKind::ikNumber);
    EXPECT_EQ(window->output.InputKind(), TInputKind::ikText);
    window->spin.SetInputKind(TInputKind::ikDecimal);
    EXPECT_EQ(window->spin.InputKind(), TInputKind::ikDecimal);
}

// A tap into a field selects its whole text, as Tab does, so that the digit typed next replaces
// the number; a click leaves the caret for the binding to put where the pointer landed. A tap
// into the field that has the focus already moves nothing: the finger then places the caret.
TEST_F(TextEdit, TheFocusByATapSelectsAllAndTypingReplacesTheNumber) {
    TSpinEdit& spin = window->spin;
    struct Case {
        TFocusReason reason;
        std::string selected, typed;
    };
    for (const auto& c : {Case{TFocusReason::frTouch, "0", "5"}, Case{TFocusReason::frTab, "0", "5"},
                          Case{TFocusReason::frMouse, "", "50"}, Case{TFocusReason::frOther, "", "50"}}) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        window->FocusControl(window->output, TFocusReason::frMouse);
        spin.SetText("0");
        spin.SetSelStart(0);
        window->FocusControl(spin, c.reason);
        EXPECT_EQ(spin.SelText(), c.selected);
        spin.KeyPress("5");
        EXPECT_EQ(spin.Text(), c.typed);
    }
    spin.Select(1, 1);
    window->FocusControl(spin, TFocusReason::frTouch);
    EXPECT_EQ(spin.SelLength(), 0);
    EXPECT_EQ(spin.Caret(), 1);
    window->FocusControl(window->output, TFocusReason::frTouch);
    EXPECT_EQ(window->output.SelText(), window->output.Text());
}

}  // namespace
