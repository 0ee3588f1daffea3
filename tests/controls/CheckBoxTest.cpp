/*
 * Records the state a check box has at each OnClick, to tell changes made by code from clicks by
 * the user. Code raises the event only when the state really changes, and a disabled box takes no
 * clicks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/CheckBox.h"

using controls::TCheckBox;
using controls::TCheckBoxState;
using controls::TObject;

namespace {

struct Box {
    TCheckBox box{"Box"};
    std::vector<TCheckBoxState> clicks;  // the state each OnClick saw

    // The state is set before the handler is attached; SetState raises OnClick for a new state, so
    // the other order could leave an entry from the setup.
    explicit Box(TCheckBoxState s) {
        box.SetState(s);
        box.OnClick = [this](TObject&) { clicks.push_back(box.State()); };
    }
};

TEST(CheckBoxState, CodeRaisesOnClickOnlyForANewState) {
    Box b(TCheckBoxState::cbChecked);
    b.box.SetState(TCheckBoxState::cbChecked);
    EXPECT_TRUE(b.clicks.empty());
    b.box.SetState(TCheckBoxState::cbUnchecked);
    EXPECT_EQ(b.clicks, std::vector<TCheckBoxState>{TCheckBoxState::cbUnchecked});
}

TEST(CheckBoxState, UserClicksToggleBetweenCheckedAndUnchecked) {
    struct Case {
        TCheckBoxState before, after;
    } cases[] = {
        {TCheckBoxState::cbUnchecked, TCheckBoxState::cbChecked},
        {TCheckBoxState::cbChecked, TCheckBoxState::cbUnchecked},
        {TCheckBoxState::cbGrayed, TCheckBoxState::cbChecked},
    };
    // A fresh box for each case means one entry at most is expected, and it holds the new state:
    // the box has already changed when OnClick runs.
    for (const auto& c : cases) {
        Box b(c.before);
        b.box.Click();
        EXPECT_EQ(b.clicks, std::vector<TCheckBoxState>{c.after});
    }
}

TEST(CheckBoxState, ADisabledBoxIgnoresClicks) {
    Box b(TCheckBoxState::cbUnchecked);
    b.box.SetEnabled(false);
    b.box.Click();
    EXPECT_EQ(b.box.State(), TCheckBoxState::cbUnchecked);
    EXPECT_TRUE(b.clicks.empty());
}

}  // namespace
