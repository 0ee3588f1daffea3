/*
 * Feeds named keys to single controls and checks what each makes of them, without a form or an
 * application. Names are parsed into a key and its modifiers, which go straight to the control's
 * KeyDown. The results are read from the control's position or from the values its events
 * reported. Scroll bars and radio groups stop at their ends, while a notebook goes round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Keys.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollBar.h"
#include "controls/TabbedNotebook.h"

using controls::ParseKeyStroke;
using controls::TKey;
using controls::TKeyResult;
using controls::TRadioGroup;
using controls::TScrollBar;
using controls::TTabbedNotebook;

namespace {

// Calls KeyDown and not KeyStroke, so that only the control's own rule is tested, without the
// form's Tab or typing.
TKeyResult Press(controls::TWinControl& control, const std::string& name) {
    const auto stroke = ParseKeyStroke(name);
    EXPECT_TRUE(stroke) << name;
    return stroke ? control.KeyDown(stroke->Key, stroke->Shift) : TKeyResult::krIgnored;
}

TEST(KeyStrokes, NamesAndBack) {
    for (const std::string name : {"Left", "Shift+Left", "Ctrl+A", "Ctrl+Shift+Home", "Alt+Down", "PageUp", "Enter", "Ctrl+Shift+F6"}) {
        const auto stroke = ParseKeyStroke(name);
        ASSERT_TRUE(stroke) << name;
        // Compares the strokes and not the texts: the name made from a stroke has to parse back to
        // the same stroke, however it is spelled.
        EXPECT_EQ(ParseKeyStroke(controls::KeyStrokeName(*stroke)), stroke) << name;
    }
    EXPECT_EQ(ParseKeyStroke("Ctrl+Shift+Home")->Key, TKey::vkHome);
    // A modifier needs a key after it, case matters ("left" is refused), and an unknown modifier
    // or key gives no stroke.
    for (const std::string name : {"", "+", "Ctrl+", "Hyper+A", "left", "Ctrl++", "F13"})
        EXPECT_FALSE(ParseKeyStroke(name)) << name;
}

// Every bar steps alike, whatever its kind and whatever modifiers are held.
TEST(ScrollBarKeys, StepTowardsMinOrMaxAndToTheEnds) {
    struct Case {
        std::string key;
        int position;
    } cases[] = {
        {"Left", 49},  {"Up", 49},        {"PageUp", 45},  {"Right", 51}, {"Down", 51},
        {"PageDown", 55}, {"Home", 10},   {"End", 90},     {"Ctrl+Left", 49}, {"Shift+PageDown", 55},
    };
    // Each case gets a new bar at 50 in a range of 10 to 90. An arrow moves it by 1, to 49 or 51,
    // a page key by the large change of 5, to 45 or 55, and Home and End go to the limits.
    for (const auto& c : cases) {
        TScrollBar bar("Bar");
        bar.SetParams(50, 10, 90);
        bar.SetLargeChange(5);
        EXPECT_EQ(Press(bar, c.key), TKeyResult::krHandled) << c.key;
        EXPECT_EQ(bar.Position(), c.position) << c.key;
    }
    TScrollBar bar("Bar");
    EXPECT_EQ(Press(bar, "Tab"), TKeyResult::krIgnored);
    bar.SetEnabled(false);
    Press(bar, "End");
    EXPECT_EQ(bar.Position(), 0) << "a disabled bar takes nothing";
}

TEST(NotebookKeys, LeftAndRightTurnThePageRoundTheEnds) {
    TTabbedNotebook notebook("Notebook");
    notebook.AddPage("First", "First");
    notebook.AddPage("Second", "Second");
    notebook.AddPage("Third", "Third");
    std::vector<int> asked;
    notebook.OnChange = [&](controls::TObject&, int newTab, bool&) { asked.push_back(newTab); };
    // The notebook starts on page 0, so Left goes round to 2, Right comes back round to 0, and the
    // second Right gives 1, where the page index stays.
    Press(notebook, "Left");
    Press(notebook, "Right");
    Press(notebook, "Right");
    EXPECT_EQ(asked, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Press(notebook, "Down"), TKeyResult::krIgnored);
    EXPECT_EQ(notebook.PageIndex(), 1);
}

TEST(RadioGroupKeys, AllFourArrowsStepThroughTheItemsWithoutWrapping) {
    TRadioGroup group("Group");
    group.SetItems({"a", "b", "c"});
    std::vector<int> clicked;
    group.OnClick = [&](controls::TObject&) { clicked.push_back(group.ItemIndex()); };
    Press(group, "Space");  // nothing selected: the first item has the focus
    // After Space has selected item 0, the keys give 1 and 2, then nothing at the end, then 1 and
    // 0, then nothing at the start. Seven presses in all make five clicks, as a step that cannot
    // move raises no event.
    for (const std::string key : {"Right", "Down", "Down", "Left", "Up", "Up"}) Press(group, key);
    EXPECT_EQ(clicked, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(Press(group, "Enter"), TKeyResult::krIgnored);
}

}  // namespace
