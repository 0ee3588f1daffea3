/*
 * Checks that a scroll bar keeps Min <= Position <= Max whichever way its values are changed.
 * Setters clamp the position, store the values, update the view if something changed, and raise
 * OnChange only if the position moved. User input such as steps, pages and drags ends in the same
 * clamping, but is ignored while the bar is disabled. The fixture records both signals separately,
 * since a new range alone updates the view without raising the event.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "controls/ScrollBar.h"

using controls::TObject;
using controls::TScrollBar;

namespace {

// The defaulted comparison lets EXPECT_EQ compare whole triples, so a test notices a wrong limit
// as well as a wrong position.
struct Triple {
    int min, max, position;
    bool operator==(const Triple&) const = default;
};

// A bar that records, for every OnChange, the triple the handler saw, and counts view updates.
struct Bar {
    TScrollBar bar{"Bar"};
    std::vector<Triple> changes;
    int viewUpdates = 0;

    // SetParams takes the position first, unlike this constructor. The handler and the view are
    // attached after it, so the setup is neither recorded nor counted.
    Bar(int min, int max, int position) {
        bar.SetParams(position, min, max);
        bar.OnChange = [this](TObject&) { changes.push_back(Now()); };
        bar.SetView([this] { ++viewUpdates; });
    }
    Triple Now() const { return {bar.Min(), bar.Max(), bar.Position()}; }
};

// A limit that passes the position drags it along: with {1, 255, 192}, setting Max to 126 gives
// {1, 126, 126} and one event. A limit that leaves the position inside the range raises nothing.
TEST(ScrollBarSettings, ClampStoreAndRaiseOnlyWhenThePositionMoves) {
    enum class Op { Min, Max, Position, Params };
    struct Case {
        const char* what;
        Triple start;
        Op op;
        int value;
        Triple params;  // for Op::Params: min, max, position
        Triple end;
        bool raised;
    } cases[] = {
        {"max below the position", {1, 255, 192}, Op::Max, 126, {}, {1, 126, 126}, true},
        {"min above the position", {0, 100, 0}, Op::Min, 2, {}, {2, 100, 2}, true},
        {"min that leaves the position", {192, 255, 192}, Op::Min, 1, {}, {1, 255, 192}, false},
        {"max that leaves the position", {0, 100, 0}, Op::Max, 255, {}, {0, 255, 0}, false},
        {"position unchanged", {0, 255, 0}, Op::Position, 0, {}, {0, 255, 0}, false},
        {"position moved", {0, 255, 0}, Op::Position, 77, {}, {0, 255, 77}, true},
        {"position above max", {0, 255, 10}, Op::Position, 999, {}, {0, 255, 255}, true},
        {"position below min", {5, 9, 7}, Op::Position, -3, {}, {5, 9, 5}, true},
        {"all three, position clamped to the new min", {0, 100, 50}, Op::Params, 0, {10, 20, 5}, {10, 20, 10}, true},
        {"all three, same position", {0, 100, 50}, Op::Params, 0, {0, 999, 50}, {0, 999, 50}, false},
        {"equal limits", {0, 100, 50}, Op::Params, 0, {7, 7, 0}, {7, 7, 7}, true},
    };
    for (const auto& c : cases) {
        Bar b(c.start.min, c.start.max, c.start.position);
        switch (c.op) {
        case Op::Min: b.bar.SetMin(c.value); break;
        case Op::Max: b.bar.SetMax(c.value); break;
        case Op::Position: b.bar.SetPosition(c.value); break;
        case Op::Params: b.bar.SetParams(c.params.position, c.params.min, c.params.max); break;
        }
        EXPECT_EQ(b.Now(), c.end) << c.what;
        // The handler runs once, after all three values are stored.
        EXPECT_EQ(b.changes, c.raised ? std::vector<Triple>{c.end} : std::vector<Triple>{}) << c.what;
    }
}

TEST(ScrollBarSettings, MinAboveMaxIsRefusedAndChangesNothing) {
    Bar b(1, 126, 1);
    // The limits are compared before anything is stored: 192 is above Max 126, 0 is below Min 1,
    // and the last call has Min 10 above Max 9. A partial store would show up in the triple below.
    EXPECT_THROW(b.bar.SetMin(192), std::out_of_range);
    EXPECT_THROW(b.bar.SetMax(0), std::out_of_range);
    EXPECT_THROW(b.bar.SetParams(5, 10, 9), std::out_of_range);
    EXPECT_EQ(b.Now(), (Triple{1, 126, 1}));
    EXPECT_TRUE(b.changes.empty());
    EXPECT_EQ(b.viewUpdates, 0);
}

TEST(ScrollBarSettings, NothingAtAllForAnUnchangedTriple) {
    Bar b(0, 255, 9);
    b.bar.SetMin(0);
    b.bar.SetMax(255);
    b.bar.SetPosition(9);
    EXPECT_EQ(b.viewUpdates, 0);
    EXPECT_TRUE(b.changes.empty());
    b.bar.SetMax(300);  // a new range alone is shown but raises nothing
    EXPECT_EQ(b.viewUpdates, 1);
    EXPECT_TRUE(b.changes.empty());
}

// The window shows the step sizes too, so a new one must reach it; an unchanged one need not.
TEST(ScrollBarSettings, NewStepSizesAreShown) {
    Bar b(0, 255, 0);
    // Both step sizes start at 1, so these two writes change nothing; the next two update the view
    // once each.
    b.bar.SetSmallChange(1);
    b.bar.SetLargeChange(1);
    EXPECT_EQ(b.viewUpdates, 0);
    b.bar.SetSmallChange(2);
    b.bar.SetLargeChange(16);
    EXPECT_EQ(b.viewUpdates, 2);
    EXPECT_TRUE(b.changes.empty());
}

TEST(ScrollBarSettings, HandlerSettingsNestInsideTheCall) {
    Bar b(0, 100, 0);
    TScrollBar other{"Other"};
    // This replaces the recording handler. The other bar's handler has finished by the time
    // SetPosition(30) returns, as events are raised directly and not queued.
    b.bar.OnChange = [&](TObject&) { other.SetPosition(b.bar.Position() * 2); };
    int otherRuns = 0;
    other.OnChange = [&](TObject&) { ++otherRuns; };
    b.bar.SetPosition(30);
    EXPECT_EQ(other.Position(), 60);
    EXPECT_EQ(otherRuns, 1);
}

TEST(ScrollBarUserInput, StepsPagesEndsAndDragsGoThroughTheSameStep) {
    Bar b(2, 22, 2);
    b.bar.SetLargeChange(5);
    // The position goes 2, 3, 2, stays at 2, then 2 + 5 = 7 by page, 22 and 2. The drag adds 3, 4,
    // 6 and finally 40 clamped to 22; the repeated 4 raises nothing.
    b.bar.LineStep(+1);
    b.bar.LineStep(-1);
    b.bar.LineStep(-1);  // already at Min: nothing
    b.bar.PageStep(+1);
    b.bar.ScrollToMax();
    b.bar.ScrollToMax();  // already there: nothing
    b.bar.ScrollToMin();
    for (int p : {3, 4, 4, 6, 40}) b.bar.Track(p);  // a drag raises once per new position
    std::vector<int> seen;
    for (const Triple& t : b.changes) seen.push_back(t.position);
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 7, 22, 2, 3, 4, 6, 22}));
}

TEST(ScrollBarUserInput, ADisabledBarTakesNoInputButCodeStillMovesIt) {
    Bar b(0, 255, 10);
    b.bar.SetEnabled(false);
    b.bar.LineStep(1);
    b.bar.PageStep(-1);
    b.bar.ScrollToMin();
    b.bar.ScrollToMax();
    b.bar.Track(100);
    EXPECT_EQ(b.bar.Position(), 10);
    EXPECT_TRUE(b.changes.empty());
    // Disabling blocks user input only. The new Max of 6 is below position 10, so the position is
    // pulled to 6 and the event is raised.
    b.bar.SetMax(6);
    EXPECT_EQ(b.changes, (std::vector<Triple>{{0, 6, 6}}));
}

TEST(ScrollBarUserInput, StepsAtTheEndsOfIntStayInRange) {
    Bar b(INT_MIN, INT_MAX, INT_MAX);
    // INT_MAX + INT_MAX does not fit in an int, so the target has to be worked out without 32-bit
    // overflow before it is clamped to Max.
    b.bar.SetSmallChange(INT_MAX);
    b.bar.LineStep(1);
    EXPECT_EQ(b.bar.Position(), INT_MAX);
    b.bar.SetPosition(INT_MIN);
    b.bar.LineStep(-1);
    EXPECT_EQ(b.bar.Position(), INT_MIN);
    // Step sizes may be negative. The product is 2 to the power of 62, which needs 64 bits; cut to
    // 32 bits it would be 0 and the bar would not move.
    b.bar.SetLargeChange(INT_MIN);
    b.bar.PageStep(INT_MIN);  // INT_MIN × INT_MIN: far above the range
    EXPECT_EQ(b.bar.Position(), INT_MAX);
}

}  // namespace
